/*
 * Registers two commands that print measurements as JSON. `bench` notes the time taken to reach
 * the main menu, picks the stages with the most components and races them without drawing, then
 * again with drawing if the device was set to draw. `memory` counts live objects and reads the
 * memory figures of the process. The times are CPU times, so waiting does not count, and the
 * figures come from Linux's /proc and the C library.
 */
#include "Career.h"
#include "Command.h"
#include "Courses.h"
#include "Driver.h"
#include "Screens.h"
#include "core/Files.h"
#include "engine/render/Rendering.h"
#include "engine/resources/Template.h"
#include "engine/scene/SceneObject.h"
#include "race/GameManager.h"

#include <malloc.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <unistd.h>

namespace {

constexpr size_t kStagesRaced = 4;
constexpr float kLongestRound = 40;

double Seconds(clockid_t clock) {
    timespec now;
    clock_gettime(clock, &now);
    return now.tv_sec + now.tv_nsec / 1e9;
}

double SecondsSinceProcessStart() {
    constexpr int kStartTimeField = 20;  // Counted from the end of the program's name.
    const std::string status = ReadWholeFile("/proc/self/stat").value();
    // The program's name stands in parentheses and may itself hold spaces or parentheses, so
    // splitting starts at the last closing one. That makes field 0 the parenthesis and field 20
    // the start time, in clock ticks since boot.
    const auto fields = Split(std::string_view(status).substr(status.rfind(')')), ' ');
    return Seconds(CLOCK_BOOTTIME) - ParseNumber<double>(fields.at(kStartTimeField)).value() / sysconf(_SC_CLK_TCK);
}

double PeakMiB() {
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in KiB. It is the highest value since the process started and never falls.
    return usage.ru_maxrss / 1024.0;
}

double ResidentMiB() {
    constexpr int kResidentField = 1;
    const std::string pages = ReadWholeFile("/proc/self/statm").value();
    return ParseNumber<double>(Split(Trim(pages), ' ').at(kResidentField)).value() * sysconf(_SC_PAGESIZE) / (1 << 20);
}

std::vector<Course> BusiestCourses(Playtest& playtest) {
    std::multimap<size_t, Course, std::greater<>> bySize;
    for (const Course& course : AllCourses(playtest)) {
        bySize.emplace(Resources::Load<Template>(course.stage)->Peek().FindAllInChildren<Component>().size(), course);
        // Each stage is let go before the next is loaded. Otherwise they would pile up and raise
        // the peak that is reported later.
        Resources::ReleaseUnused();
        Object::DestroyDue();
    }
    std::vector<Course> busiest;
    for (const auto& [size, course] : bySize)
        if (busiest.size() < kStagesRaced) busiest.push_back(course);
    for (const Course& course : busiest) Log::Info("bench races {}", course.stage);
    return busiest;
}

struct Measures {
    std::vector<double> cpuSeconds;  ///< Of each frame, over all threads.
    double totalCpuSeconds = 0;      ///< Of all frames, with what other threads did for them meanwhile.
    Rendering::Statistics busiest;
};

/// The driver's own thinking is not counted. A software renderer's threads may still be drawing a frame while the
/// next one begins or the driver thinks, so the total is taken over the whole round, less the driver's thread time.
Measures Race(Playtest& playtest, std::span<const Course> courses, bool draws) {
    Measures measures;
    for (const Course& course : courses) {
        // Nothing is drawn on the way to the round, whichever kind of race is being measured.
        playtest.device.drawsFrames = false;
        StartRoundOn(playtest, course);
        playtest.device.drawsFrames = draws;
        Driver driver(playtest);
        double driving = 0;
        const double start = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        while (GameManager::state == GameManager::State::Gameplay &&
               Time::Now() < GameManager::stateStartTime + kLongestRound) {
            // The thread's clock is used here because the process's would also count drawing that
            // other threads do while the driver thinks, and that work belongs in the total.
            const double thinking = Seconds(CLOCK_THREAD_CPUTIME_ID);
            driver.Steer();
            driving += Seconds(CLOCK_THREAD_CPUTIME_ID) - thinking;
            const double before = Seconds(CLOCK_PROCESS_CPUTIME_ID);
            playtest.RunFrame();
            measures.cpuSeconds.push_back(Seconds(CLOCK_PROCESS_CPUTIME_ID) - before);
            // The two maxima are kept apart, so they may come from different frames.
            measures.busiest.drawCalls = std::max(measures.busiest.drawCalls, Rendering::LastStatistics().drawCalls);
            measures.busiest.triangles = std::max(measures.busiest.triangles, Rendering::LastStatistics().triangles);
        }
        // Drawing still under way must end before the clock is read, or its cost would be missing
        // from the total.
        Rendering::Finish();
        measures.totalCpuSeconds += Seconds(CLOCK_PROCESS_CPUTIME_ID) - start - driving;
    }
    std::ranges::sort(measures.cpuSeconds);
    return measures;
}

const Command benchCommand("bench", [](Playtest& playtest, Arguments&) {
    // Remembered now, because the setting is switched off below while the courses are sized up.
    const bool draws = playtest.device.drawsFrames;
    if (!playtest.WaitUntil([] { return IsOpen(PanelID::MainMenu); })) Fail("the main menu does not open");
    Json result{{"startSeconds", Rounded(SecondsSinceProcessStart())}};

    playtest.device.drawsFrames = false;
    const std::vector<Course> courses = BusiestCourses(playtest);
    const Measures logic = Race(playtest, courses, false);
    // Frames per CPU second over frames per game second: 6000 frames in 5 CPU seconds at 60 frames
    // a second make 20.
    result["gameSecondsPerCpuSecond"] =
        Rounded(logic.cpuSeconds.size() / logic.totalCpuSeconds / playtest.device.framesPerSecond);
    // The times are sorted, so this is the 99.9th percentile: of 5000 frames it takes index 4995,
    // and the four slower ones are ignored. With no frames at all, at() throws.
    result["worstLogicMs"] = Rounded(logic.cpuSeconds.at(logic.cpuSeconds.size() * 999 / 1000) * 1000);

    if (draws) {
        const Measures drawn = Race(playtest, courses, true);
        result["cpuMsPerFrame"] = Rounded(drawn.totalCpuSeconds / drawn.cpuSeconds.size() * 1000);
        result["drawCalls"] = drawn.busiest.drawCalls;
        result["triangles"] = drawn.busiest.triangles;
        result["peakMiB"] = Rounded(PeakMiB());
    }
    Playtest::Print(result);
});

// What a leak would make grow.
const Command memoryCommand("memory", [](Playtest&, Arguments&) {
    int objects = 0, sceneObjects = 0;
    // Slots without an object are skipped. Scene objects are counted in both numbers.
    for (const detail::ObjectSlot& slot : detail::objectSlots)
        if (slot.object) ++objects, sceneObjects += dynamic_cast<const SceneObject*>(slot.object) != nullptr;
    Playtest::Print({{"objects", objects},
                     {"sceneObjects", sceneObjects},
                     {"heapMiB", Rounded(mallinfo2().uordblks / double(1 << 20))},
                     {"residentMiB", Rounded(ResidentMiB())},
                     {"peakMiB", Rounded(PeakMiB())}});
});

}  // namespace
