#pragma once

#include "engine/resources/Data.h"
#include "engine/resources/Template.h"
#include "engine/resources/Type.h"

/// One object of a template, with all nesting and overriding already done.
struct Blueprint {
    struct Value {
        const Field* field;
        Data data;
    };
    struct Part {
        const Type* type;
        std::vector<Value> values;
    };

    std::string name;
    std::optional<int> layer;  ///< Without one, it takes its parent's.
    std::vector<Value> values;
    std::vector<Part> components;
    std::vector<Blueprint> children;
};

/// Turns a template's data into blueprints.
class BlueprintReader {
public:
    explicit BlueprintReader(Template& reading) : template_(reading) {}

    Blueprint ReadObject(const Data& data);

private:
    Blueprint Nest(const Data& from);
    void Apply(const Data& data, Blueprint& object);
    void Override(const Data& entry, Blueprint& root);

    Template& template_;
};
