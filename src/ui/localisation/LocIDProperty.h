#pragma once

#include "ui/localisation/LocIDs.h"

class Data;
class SceneObject;

/// A text id as a field that also serves as a row number. In data it is the id's name.
struct LocIDProperty {
    int csvLineNo = 0;

    LocIDProperty() = default;
    LocIDProperty(LocIDs id) { SetLocID(id); }

    LocIDs LocID() const { return static_cast<LocIDs>(csvLineNo); }
    void SetLocID(LocIDs id) { csvLineNo = static_cast<int>(id); }
    /// For tools: it reads the table itself, and so needs no running game. Empty outside the table.
    std::string EnglishOutput() const;

    operator LocIDs() const { return LocID(); }
    operator int() const { return csvLineNo; }

    void ReadFrom(const Data& data, SceneObject* owner);
};
