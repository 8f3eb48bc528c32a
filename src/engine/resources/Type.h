#pragma once

#include "core/Math.h"

#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class Data;
class SceneObject;

/// A described field. `owner` is the scene object from which references are looked up; null in an asset.
struct Field {
    std::string_view name;
    void (*read)(void* object, const Data& data, SceneObject* owner);

    // For animation. Null unless the value is a flag, a number, a vector or a colour.
    Vec4 (*get)(const void* object) = nullptr;
    void (*set)(void* object, Vec4 value) = nullptr;
    /// Reads a key written as the field's own type is.
    Vec4 (*readKey)(const Data& data) = nullptr;
    bool blends = false;  ///< False for flags and whole numbers, which jump from key to key.
};

/// A described method of no or one parameter. Called with a null object, it only checks the argument.
struct Method {
    std::string_view name;
    void (*call)(void* object, const Data& argument, SceneObject* owner);
};

/// What a class said in its Describe. A described base class is always the first base, so one address serves for all.
struct Type {
    std::string name;
    const Type* base = nullptr;
    std::vector<Field> fields;
    std::vector<Method> methods;
    void* (*make)() = nullptr;  ///< Null for an abstract class.

    // Of components.
    int priority = 0;
    bool hasPhysicsTick = false, hasTick = false, hasLateTick = false;

    /// The registered type, or null.
    static const Type* Named(std::string_view name);
    /// Throws for a type that is not registered.
    static const Type& Of(const std::type_info& type);
    static bool Register(const std::type_info& type, const Type& (*describe)());

    /// True for its own name and those of its described bases.
    bool IsA(std::string_view typeName) const;
    const Field* FindField(std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;

    /// Reads `value` into the field of this name, which must exist.
    void ReadField(void* object, std::string_view fieldName, const Data& value, SceneObject* owner) const;
};

/// A class's name without its namespaces.
std::string PlainName(const std::type_info& type);
