// Races on a stage of the tool's own choosing, which no player can do.
#pragma once

#include "Playtest.h"

#include <filesystem>

struct Course {
    std::string stage;  ///< The path of its template.
    int race;           ///< The first in which it is run.
};

/// Every stage of every race, once each, in the order in which players meet them.
std::vector<Course> AllCourses(Playtest& playtest);

/// Starts a round with a full field on this stage, against the bots of its race, and returns as the round begins.
void StartRoundOn(Playtest& playtest, const Course& course);

struct CourseOptions {
    bool holdsForward = false;    ///< The player never steers.
    std::filesystem::path shots;  ///< Where pictures from along the way go.
};

/// Races a full field until the round is over, and returns the figures that `courses` prints.
Json RaceCourse(Playtest& playtest, const Course& course, const CourseOptions& options = {});
