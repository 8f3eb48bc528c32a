// Takes pictures of models, templates and sprites, and lays them on one sheet. See docs/models.md.
#include "Studio.h"
#include "core/CommandLine.h"
#include "core/Log.h"
#include "core/Strings.h"
#include "core/TemporaryFolder.h"
#include "engine/Application.h"
#include "engine/render/Rendering.h"
#include "engine/resources/Resources.h"
#include "platform/WindowlessDevice.h"

namespace {

// Everything the command line can set. A `columns` of 0 means that Run chooses the number from the
// width of the pictures.
struct Request {
    std::vector<std::string> subjects;
    Shoot shoot;
    Application::Options launch{.loadFirstScene = false};
    std::string output = "preview.png";
    int columns = 0;
};

// Accepts exactly as many numbers as the vector has components: for a Vec3, `1,2` gives nullopt
// instead of a vector filled up with zeros.
template <class Vector> std::optional<Vector> ParseVector(std::string_view text) {
    const std::vector<std::string_view> parts = Split(text, ',');
    if (std::ssize(parts) != Vector::length()) return std::nullopt;
    Vector vector;
    for (int i = 0; i < Vector::length(); ++i) {
        const auto number = ParseNumber<float>(parts[i]);
        if (!number) return std::nullopt;
        vector[i] = *number;
    }
    return vector;
}

std::optional<std::vector<Vec2>> ParseTurns(std::string_view text) {
    if (text == "all") return std::vector<Vec2>{{5, 0}, {12, 40}, {5, 90}, {28, 180}};
    std::vector<Vec2> turns;
    // `12,25/5,90` gives two turns. One malformed part rejects the whole text, so no turn is
    // silently dropped.
    for (const std::string_view part : Split(text, '/')) {
        const auto turn = ParseVector<Vec2>(part);
        if (!turn) return std::nullopt;
        turns.push_back(*turn);
    }
    return turns;
}

Request ReadCommandLine(int argc, char** argv) {
    Request request;
    Shoot& shoot = request.shoot;
    CommandLine line("preview [OPTIONS] SUBJECT...    (a model, a template, a Folder/ of them, or '{a: template}')");
    line.Option("--out", "FILE", "the sheet; otherwise preview.png", StoreIn(request.output));
    line.Option("--size", "WxH", "of each picture", StoreIn(shoot.size, ParseSize));
    line.Option("--columns", "N", "pictures to a row", StoreIn(request.columns, ParsePositive));
    line.Option("--turn", "DOWN,AROUND/...", "degrees from the front, or 'all'", StoreIn(shoot.turns, ParseTurns));
    line.Option("--zoom", "N", "above 1 is closer", StoreIn(shoot.zoom, ParseNumber<float>));
    line.Option("--frame", "X,Y,Z,RADIUS", "what fills the picture", StoreIn(shoot.frame, ParseVector<Vec4>));
    line.Option("--eye", "X,Y,Z", "a free camera, in the game's light and haze", StoreIn(shoot.eye, ParseVector<Vec3>));
    line.Option("--target", "X,Y,Z", "what the free camera looks at", StoreIn(shoot.target, ParseVector<Vec3>));
    line.Option("--fov", "DEGREES", "from bottom to top", StoreIn(shoot.fieldOfView, ParseNumber<float>));
    line.Flag("--no-floor", "leave out the floor", shoot.noFloor);
    line.Flag("--screen", "look through the subject's own cameras and canvases", shoot.onScreen);
    line.Flag("--sprite", "the subjects are sprites or icons", shoot.asSprite);
    line.Option("--play", "STATE", "of the subject's animator", StoreIn(shoot.state));
    line.Option("--trigger", "NAME", "of the subject's animator", StoreIn(shoot.trigger));
    line.Option("--call", "METHOD", "of a component on the subject's root", StoreIn(shoot.method));
    line.Option("--after", "SECONDS", "before the first picture", StoreIn(shoot.after, ParseNumber<float>));
    line.Option("--frames", "N", "a strip of so many moments", StoreIn(shoot.frames, ParsePositive));
    line.Option("--every", "SECONDS", "between those moments", StoreIn(shoot.every, ParseNumber<float>));
    // The flag is used twice: Application::Start receives it in the options, and Run reads it to
    // decide whether to give the game time to load.
    line.Flag("--game", "start the game first, for subjects that need its managers", request.launch.loadFirstScene);
    line.Option("--overlay", "DIR", "resources here are found before the packaged ones",
                StoreIn(request.launch.overlay));
    request.subjects = line.Parse(argc, argv, CommandLine::kOneOrMore);
    // A width of 0 means that no size was given. The default depends on other options, so it can
    // only be chosen after Parse: tall for a screen or a free camera, square otherwise.
    if (shoot.size.x == 0) shoot.size = shoot.onScreen || shoot.eye ? glm::ivec2(540, 1080) : glm::ivec2(480);
    return request;
}

std::vector<std::string> WithFoldersListed(std::span<const std::string> names) {
    std::vector<std::string> subjects;
    // Only a name ending in a slash is looked up as a folder; other names pass through unchanged,
    // and the order of the arguments is kept.
    for (const std::string& name : names)
        std::ranges::copy(name.ends_with('/') ? Resources::List(name) : std::vector{name},
                          std::back_inserter(subjects));
    return subjects;
}

/// They are all of one size.
Picture Sheet(std::span<const Picture> pictures, int columns) {
    constexpr int kGap = 4;
    const int count = pictures.size();
    // The first picture sets the cell size for all, so the list must not be empty; Run checks that
    // beforehand.
    const glm::ivec2 size = pictures[0].size, pitch = size + kGap;
    // Rows are rounded up and the gap after the last row and column is taken off: five pictures of
    // 480 by 480 in 4 columns make a sheet of 1932 by 964.
    Picture sheet{pitch * glm::ivec2(std::min(columns, count), (count + columns - 1) / columns) - kGap};
    // Fills the sheet first, so this colour remains in the gaps and in the unused cells of the
    // last row.
    sheet.pixels.assign(sheet.size.x * sheet.size.y, {43, 35, 80, 255});
    for (int i = 0; i < count; ++i) {
        // In 4 columns, the fifth picture has i = 4 and goes to column 0, row 1; with pictures 480
        // high its corner is (0, 484).
        const glm::ivec2 corner = pitch * glm::ivec2(i % columns, i / columns);
        // Copied row by row because a row of the sheet is longer than a row of the picture.
        for (int y = 0; y < size.y; ++y)
            std::copy_n(&pictures[i].pixels[y * size.x], size.x,
                        &sheet.pixels[(corner.y + y) * sheet.size.x + corner.x]);
    }
    return sheet;
}

void Run(const Request& request) {
    constexpr int kSheetWidth = 2000, kFramesToLoadTheGame = 240;
    // The game needs frames to load its first scene, and these run before a subject is placed.
    if (request.launch.loadFirstScene)
        for (int frame = 0; frame < kFramesToLoadTheGame; ++frame) Application::RunFrame();

    std::vector<Picture> pictures;
    for (const std::string& subject : WithFoldersListed(request.subjects)) {
        // Each subject has its own guard. Photograph hands over its pictures only when it returns,
        // so a subject that throws leaves none of them on the sheet.
        Log::Guarded([&] {
            // The place of the subject's first picture on the sheet, counted from 1: two subjects
            // with four turns each are listed as 1 and 5.
            const size_t first = pictures.size() + 1;
            std::ranges::move(Photograph(subject, request.shoot), std::back_inserter(pictures));
            const auto& [drawCalls, triangles] = Rendering::LastStatistics();
            fmt::print("{:3}  {}  ({} draws, {} triangles)\n", first, subject, drawCalls, triangles);
        });
    }
    // Must come before the column count and Sheet, which both read pictures[0].
    if (pictures.empty()) throw std::runtime_error("There is nothing to show");
    // Whole division: pictures 480 wide give 4 columns and 540 wide give 3; one wider than 2000
    // would give 0, so at least 1 is kept.
    const int columns = request.columns ? request.columns : std::max(1, kSheetWidth / pictures[0].size.x);
    Sheet(pictures, columns).SavePng(request.output);
}

}  // namespace

int main(int argc, char** argv) {
    const Request request = ReadCommandLine(argc, argv);
    // Declared before the device that gets its path and destroyed after it, so the folder is there
    // for the whole run, Application::Stop included.
    const TemporaryFolder dataFolder;
    WindowlessDevice device;
    device.info.dataFolder = dataFolder.Path();
    // Screen pictures are captured without a size of their own, so the device has to take the
    // wanted size before the application starts.
    if (request.shoot.onScreen) device.size = request.shoot.size;

    bool failed = false;
    // Listening begins before Start and ends after Stop, so an error logged in either also makes
    // the exit code 1.
    Log::Listen([&](Log::Level level, std::string_view) { failed |= level == Log::Level::Error; });
    Log::Guarded([&] {
        Application::Start(request.launch);
        Run(request);
    });
    // Stands outside the guarded block, so it follows a run that threw as well as one that
    // finished.
    Application::Stop();
    // The listener refers to the local `failed`, so it is replaced before main returns.
    Log::Listen({});
    return failed;
}
