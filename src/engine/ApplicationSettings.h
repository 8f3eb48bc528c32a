#pragma once

#include "engine/resources/Resources.h"

#include <map>

/// "Settings/Application".
class ApplicationSettings final : public Asset {
public:
    std::vector<std::string> scenes;    ///< Their templates, by index. A launch begins with the first.
    std::map<std::string, int> layers;  ///< The names by which data refers to layers.

    static void Describe(Fields<ApplicationSettings>& fields);
    static const ApplicationSettings& Get();
};
