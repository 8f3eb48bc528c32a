/*
 * Plays whole rounds to check racing from the start line to the menu: rounds and eliminations,
 * finish lines, placements and rewards, name tags, camera, steering and the difficulty of the
 * bots. The Race fixture starts a race and gives short ways to the player, the bots and the
 * current stage. Many tests stop the bots or move beans by hand, because the order of a free race
 * cannot be counted on. They then run frames until the game has reacted and read its state. The
 * tag tests work in screen coordinates, through the free functions that project captions and
 * models.
 */
#include "engine/animation/Animator.h"
#include "engine/canvas/Area.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Text.h"
#include "engine/input/Screen.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Framing.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Bindings.h"
#include "events/palettes/RendererCollection.h"
#include "foundation/ManagersMaster.h"
#include "player/Career.h"
#include "player/Driver.h"
#include "player/Invariants.h"
#include "player/Screens.h"
#include "progression/callouts/ActionCalloutManager.h"
#include "race/GameManager.h"
#include "race/camera/CameraShake.h"
#include "race/camera/GameCamera.h"
#include "race/input/InputManager.h"
#include "race/racers/Bot.h"
#include "race/racers/Player.h"
#include "race/racers/PlayerDisplay.h"
#include "race/racers/PlayerDisplayManager.h"
#include "race/stages/FinishLine.h"
#include "race/stages/LevelManager.h"
#include "race/stages/PlayerCannon.h"
#include "support/Game.h"
#include "support/Journals.h"
#include "ui/screens/Bean3DUI.h"

#include <gmock/gmock.h>

namespace {

using enum GameManager::State;

class Race : public GameTest {
public:
    void StartRacing(const Prefs& prefs = {}) {
        StartAtHome(prefs);
        GoToNextRound(playtest);
    }

    static Player& Me() { return *ManagersMaster::Player; }
    static BotManager& Bots() { return *ManagersMaster::BotManager(); }
    static Level& Stage() { return *ManagersMaster::LevelManager()->spawnedLevel; }
    static float FinishZ() { return Stage().finishLine->Owner().Position().z; }
    // The count runs over the session, so a test that comes after other rewards compares it with a
    // value taken beforehand.
    static int Count(GoalTypes feat) {
        return ManagersMaster::ActionCalloutManager()->GetActionStats(feat).sessionSuccessesCount;
    }

    static void PutShortOfTheLine(Character& bean) {
        // Keeps the bean in its lane and takes the height from the finish, which need not lie
        // level with the start. The last 3 metres are left for it to run.
        bean.SetToPosition({bean.position.x, Stage().finishLine->Owner().Position().y, FinishZ() - 3}, false);
    }
    /// Leaves the player last for certain: how long bots take over a whole stage is up to the race.
    static void SendBotsHome() {
        // The bots still have to run in by themselves, so this works only while they are not
        // stopped.
        for (const Ref<Character> bean : Character::activeCharacters)
            if (!bean->isPlayer()) PutShortOfTheLine(*bean);
    }

    /// Holds the bots still, with `count` of them just over the line, and drives the player home behind those.
    void FinishBehind(int count) {
        for (const Ref<Character> bean : Character::activeCharacters) {
            auto* bot = dynamic_cast<Bot*>(bean.Get());
            if (!bot) continue;
            // The bots stay stopped when this returns. A test that needs them to run later has to
            // clear the flag itself.
            bot->debugStopped = true;
            // The count goes down for each bot and may go below zero, which simply chooses no
            // more.
            if (count-- > 0) PutShortOfTheLine(*bot);
        }
        RunFrames(5);
        // The chosen bots stand at 3 metres short, inside the 4 metre limit, so 3 metres more put
        // them on the line. The player is in this loop too, and is left alone as long as it is
        // further back.
        for (const Ref<Character> bean : Character::activeCharacters)
            if (bean->position.z > FinishZ() - 4) bean->SetToPosition(bean->position + kForward * 3.0f, false);
        Drive(playtest);
    }
};

// The parameter is the frame rate, so these tests run once at 30 and once at 60 frames a second.
class RaceAtRate : public Race, public testing::WithParamInterface<int> {};
INSTANTIATE_TEST_SUITE_P(Fps, RaceAtRate, testing::Values(30, 60));

TEST_P(RaceAtRate, ANewcomerGoesFromFiveRacersToTheWin) {
    // The rate is set before the game starts, so the whole run uses it.
    device.framesPerSecond = GetParam();
    StartAtHome();
    const Invariants invariants(playtest);

    std::set<const Level*> stages;
    for (int round = 0; round < 4; ++round) {
        GoToNextRound(playtest);
        ASSERT_EQ(GameManager::round, round);
        // One racer goes out after each round: 5, 4, 3 and then 2 in the final.
        EXPECT_EQ(std::ssize(Character::activeCharacters), 5 - round);
        EXPECT_EQ(FinishLine::instance, Stage().finishLine);
        stages.insert(&Stage());
        Drive(playtest);
        ASSERT_EQ(GameManager::state, EOR);
    }
    // Four different addresses prove that no round was run on a stage already used in this race.
    EXPECT_EQ(stages.size(), 4u);
    EXPECT_EQ(Stored<int>("RaceNumber"), 1);
    EXPECT_EQ(Stored<float>("Difficulty"), Bots().difficultyIncreasePerWin);
    Play("home");
}

TEST_P(RaceAtRate, ADawdlerIsEliminatedAndMayReviveOrRestart) {
    device.framesPerSecond = GetParam();
    StartRacing({{"RaceNumber", 1}});
    const Invariants invariants(playtest);
    FinishBehind(0);
    // FinishBehind left the bots stopped. They must run again, or SendBotsHome would leave them
    // standing 3 metres short of the line.
    for (int i = 0; i < Bots().BotsCount(); ++i) Bots().GetBotAtIndex(i).debugStopped = false;
    GoToNextRound(playtest);
    const Ref<Level> secondStage = Stage();

    SendBotsHome();
    Play("until state EOREliminated\ntap Revive\nwait 5\ntap Close");
    GoToNextRound(playtest);
    // A revive repeats the round that was lost, on the same stage, whereas the restart below goes
    // back to round 0.
    EXPECT_EQ(GameManager::round, 1);
    EXPECT_EQ(secondStage.Get(), &Stage());

    SendBotsHome();
    Play("until state EOREliminated\ntap Restart\nuntil state Gameplay");
    EXPECT_EQ(GameManager::round, 0);
    EXPECT_NE(secondStage.Get(), &Stage()) << "A restart moves on through the race's stages";
    EXPECT_EQ(GameManager::raceNumber, 1);
}

TEST_F(Race, FirstPlaceIsPaidForComingFirstAndOnceInTheFinal) {
    StartRacing();
    // Coming second in round 0 pays nothing and winning round 1 pays once. Second in round 2
    // leaves the total at 1, and winning the final brings it to 2, not 3.
    for (const auto [botsAhead, paidSoFar] : {std::pair(1, 0), {0, 1}, {1, 1}, {0, 2}}) {
        GoToNextRound(playtest);
        FinishBehind(botsAhead);
        Play("until screen EOR\nwait 1");
        EXPECT_EQ(Count(GoalTypes::WinFirstPlace), paidSoFar) << "Round " << GameManager::round;
    }
}

TEST_F(Race, LandingOnTheFinishInLastPlaceStillCostsTheLastBotItsPlace) {
    StartRacing();
    const Invariants invariants(playtest);
    RunSeconds(3);
    // Nobody has steered the player, so the field has passed it. Placements count from 0, which
    // makes 4 the last of five.
    ASSERT_EQ(Me().placement, 4);
    const Ref<Character> lastBot = Bots().GetBotAtPlacement(3);

    // The player arrives from last place while the bots are still running, so the bot in place 3
    // becomes the last one.
    Me().OnReachFinish(false);  // As a cannon's flight ends.
    GameManager::OnReachedFinish();
    GoToNextRound(playtest);
    EXPECT_EQ(Character::activeCharacters.size(), 4u);
    EXPECT_FALSE(lastBot->Owner().IsActiveSelf());
}

/// A bean fired by a cannon that ends the stage, with some of the bots ahead of it home already.
struct CannonLanding {
    // Whether the player is the one in the cannon; otherwise it is the best placed bot that is not
    // home yet.
    bool playerFlies;
    // How many bots, from the front of the field, have finished before the flight.
    int botsHome;
    GameManager::State outcome;
};
constexpr CannonLanding kCannonLandings[] = {
    {true, 0, EOR},
    {false, 3, EOREliminated},  // A bot lands second to last, and the player is last.
    {false, 2, Gameplay},
};

class StageEndingCannon : public Race, public testing::WithParamInterface<int> {};
// The parameter is an index into the table, so a new row is run without a change here.
INSTANTIATE_TEST_SUITE_P(Landings, StageEndingCannon, testing::Range(0, static_cast<int>(std::size(kCannonLandings))));

TEST_P(StageEndingCannon, QualifiesThePlayerAndCostsItTheRoundOnlyFromLastPlace) {
    const auto [playerFlies, botsHome, outcome] = kCannonLandings[GetParam()];
    StartRacing();
    RunSeconds(3);
    // Stopped bots keep their placements, which the lines below use to choose who is home and who
    // flies. The half second lets them come to rest.
    for (int i = 0; i < Bots().BotsCount(); ++i) Bots().GetBotAtIndex(i).debugStopped = true;
    RunSeconds(0.5f);
    ASSERT_EQ(Me().placement, 4);
    for (int place = 0; place < botsHome; ++place) Bots().GetBotAtPlacement(place)->OnReachFinish(false);

    // With 3 bots home, the bot in place 3 flies and the player in place 4 is left as the last.
    // With 2 home, the landing makes three, and a bot and the player are still racing, so the
    // round goes on.
    Character& flyer = playerFlies ? static_cast<Character&>(Me()) : *Bots().GetBotAtPlacement(botsHome);
    // The target lies 10 metres ahead, and the flight rises to 3 metres halfway and comes down to
    // 0 at the end.
    const std::string cannon = R"({children: [{name: Mark, at: [0, 0, 10]}],
        PlayerCannon: {target: Mark, launchHeight: {curve: [[0, 0], [0.5, 3], [1, 0]]}}})";
    SceneObject& placed = Place(cannon);
    // The cannon is moved to the flyer, so the flight starts where the bean stands, wherever the
    // field has got to.
    placed.SetPosition(flyer.position);
    flyer.EnterCannon(placed.Get<PlayerCannon>());
    ASSERT_TRUE(RunUntil([&] { return flyer.hasFinished; }, 3));
    RunFrames(2);
    EXPECT_EQ(GameManager::state, outcome);
}

TEST_F(Race, OnceTheRoundIsDecidedNobodyIsEliminatedAndTheMenuGetsItsCameraBack) {
    StartRacing();
    // Set by hand, so that the test does not depend on which stage comes up. The finish then
    // switches the game camera off.
    Stage().finishLine->disconnectCameraOnFinish = true;
    FinishBehind(0);
    EXPECT_FALSE(GameCamera::instance->IsEnabled());

    // The player has won, but is given the place that would be eliminated. As the bots come in,
    // the state must stay EOR.
    Me().placement = GameManager::eliminationPlacement();
    for (int i = 0; i < Bots().BotsCount(); ++i) Bots().GetBotAtIndex(i).debugStopped = false;
    ASSERT_TRUE(RunUntil(
        [] { return std::ranges::all_of(Character::activeCharacters, [](auto bean) { return bean->hasFinished; }); },
        90));
    EXPECT_EQ(GameManager::state, EOR);

    GameManager::ReturnToMenu(false);
    // The menu uses the same camera, so leaving the race has to switch it on again.
    EXPECT_TRUE(GameCamera::instance->IsEnabled());
}

TEST_F(Race, ARevivedRoundHasItsFinishBuiltAgain) {
    StartRacing();
    // A reference to the stage's own list, good for both halves because a revive keeps the stage.
    // The positions are copied, since the blocks are about to move.
    const std::vector<Ref<Rigidbody>>& blocks = Stage().finishLine->blocks;
    std::vector<Vec3> built;
    for (const Ref<Rigidbody> block : blocks) built.push_back(block->Owner().Position());
    // The player is not driven, so the bots reach the finish first and run into the blocks.
    Play("until state EOREliminated");
    ASSERT_GT(glm::distance(blocks[0]->Owner().Position(), built[0]), 1) << "The bots burst the blocks";

    Play("tap Revive\nwait 5\ntap Close\nuntil state Countdown\nwait 1");
    for (size_t i = 0; i < blocks.size(); ++i) EXPECT_LT(glm::distance(blocks[i]->Owner().Position(), built[i]), 0.05f);
}

TEST_F(Race, AStageThatComesRoundAgainSavesItsConfettiForTheFinish) {
    StartRacing();
    const Ref<Level> first = Stage();
    Play("until state EOREliminated");
    // Without this the last check would prove nothing, as an effect that never started is off as
    // well.
    ASSERT_TRUE(first->finishLine->onFinishPFX->IsActiveSelf()) << "The bots set the confetti off";

    // The race has four stages in its queue, so the fourth change brings back the first one.
    for (const int round : {1, 2, 3, 0}) ManagersMaster::LevelManager()->ChangeTrack(round);
    ASSERT_EQ(&Stage(), first.Get()) << "The queue has come round";
    EXPECT_FALSE(first->finishLine->onFinishPFX->IsActiveSelf());
}

TEST_F(Race, AfterARestartEachFinishShowsTheRoundItIsPlayedIn) {
    StartRacing();
    Drive(playtest);  // The player's arrival takes the number down.
    GoToNextRound(playtest);
    Play("until state EOREliminated\ntap Restart\nuntil state Gameplay");

    // The stages come round in turn: the first of them is played again in round 2, the one lost on in round 3.
    for (int round = 0; round < 4; ++round) {
        ASSERT_EQ(GameManager::round, round);
        const std::vector<Ref<FinishLineDisplay>> displays = Stage().Owner().FindAllInChildren<FinishLineDisplay>();
        ASSERT_FALSE(displays.empty());
        // A stage may have several displays, and each must be visible again and show the number
        // counted from one: round 2 reads "3".
        for (const Ref<FinishLineDisplay> display : displays) {
            EXPECT_TRUE(display->Owner().IsActiveInHierarchy()) << Stage().Owner().name;
            EXPECT_EQ(display->trackNumberText->text, std::to_string(round + 1)) << Stage().Owner().name;
        }
        // Round 3 is the final, after which there is no round to go on to.
        if (round < 3) {
            Drive(playtest);
            GoToNextRound(playtest);
        }
    }
}

TEST_F(Race, LateButtonsAndRewardsDoNothingInTheWrongState) {
    StartRacing();
    // Both calls belong to the end of a round. While the race is on they must change nothing.
    GameManager::Revive();
    GameManager::NextRound();
    EXPECT_EQ(GameManager::state, Gameplay);

    for (int round = 0; round < 4; ++round) {
        GoToNextRound(playtest);
        FinishBehind(0);
        GameManager::Revive();
        EXPECT_EQ(GameManager::state, EOR);
    }
    // After the final there is no fifth round: the state and the round number stay as they are.
    GameManager::NextRound();
    EXPECT_EQ(GameManager::state, EOR);
    EXPECT_EQ(GameManager::round, 3);
}

TEST_F(Race, TheGridPaysNoOvertakeAndAFallEndsTheAirTime) {
    StartRacing();
    Play("until state EOREliminated");
    // From 99, whatever place the player gets on the new grid looks like a gain. Forming the grid
    // must not count as an overtake all the same.
    ManagersMaster::PlayerDisplayManager()->playerDisplay->lastPlacement = 99;
    const int overtakes = Count(GoalTypes::OvertakeBean);
    GoToNextRound(playtest);
    EXPECT_EQ(Count(GoalTypes::OvertakeBean), overtakes);

    const auto isAirborne = [] {
        return ManagersMaster::ActionCalloutManager()
            ->GetTimedActionStats(GoalTypes::AirTime)
            .isActionCurrentlyBeingPerformed;
    };
    RunFrames(5);
    // Far to the side of the course there is no ground, so the bean starts to fall. Its air time
    // must begin, and then end with its death.
    Me().SetToPosition({30, 0, 0}, true);
    ASSERT_TRUE(RunUntil(isAirborne, 1));
    ASSERT_TRUE(RunUntil([] { return Me().state == Character::State::Dead; }));
    EXPECT_FALSE(isAirborne());

    ASSERT_TRUE(RunUntil([] { return Me().state == Character::State::Alive; }));
    RunFrames(5);
    Me().SetToPosition({30, 0, 0}, true);
    ASSERT_TRUE(RunUntil(isAirborne, 1));
    // The second fall is cut short by leaving for the menu, which has to end the air time as well.
    GameManager::ReturnToMenu(false);
    EXPECT_FALSE(isAirborne());
}

TEST_F(Race, AKnockIsFeltAndCountedOnlyWhenItTakes) {
    using Reason = Character::RagdollReason;
    device.info.osDescription = "Android OS 10 / API-29 (Q)";  // One that can be felt.
    StartRacing();
    RunFrames(5);
    // Takes away what was recorded so far, so that the next look finds only what the stun caused.
    TakeCalls("haptics");
    Me().Stun(true, Reason::Pushed, Vec3(0), {});
    EXPECT_THAT(TakeCalls("haptics"), testing::Contains("Play(MediumImpact)"));

    Me().Stun(true, Reason::RagdollTrigger, Vec3(0), {});  // It is down already.
    EXPECT_THAT(TakeCalls("haptics"), testing::IsEmpty());
    // The second stun came while the bean was down, so neither its reason nor another count may
    // appear.
    EXPECT_EQ(Me().ragdollReasons, (std::map<Reason, int>{{Reason::Pushed, 1}}));
}

TEST_F(Race, AnOvertakeIsPaidOnlyToABeanOnItsFeet) {
    StartRacing();
    RunSeconds(3);
    ASSERT_EQ(Me().placement, 4);
    for (int i = 0; i < Bots().BotsCount(); ++i) Bots().GetBotAtIndex(i).debugStopped = true;
    // Both points are fixed here: a metre behind the last bot and two metres ahead of the first.
    const Vec3 behind(0, 0, Bots().GetBotAtPlacement(3)->position.z - 1),
        ahead(0, 0, Bots().GetBotAtPlacement(0)->position.z + 2);
    const int overtakes = Count(GoalTypes::OvertakeBean);

    // The bean dies before it is moved, so the places it gains on the way are gained while it is
    // not on its feet.
    Me().Die(nullptr, Character::DeathReason::OutOfBounds, Me().defaultDeath);
    Me().SetToPosition(ahead, false);  // As a bean falling into a hole is carried on.
    // It takes each place from the bean just ahead, and how many in one step depends on the order of the field.
    EXPECT_TRUE(RunUntil([] { return Me().placement == 0; }, 0.2f));
    EXPECT_EQ(Count(GoalTypes::OvertakeBean), overtakes);

    ASSERT_TRUE(RunUntil([] { return Me().state == Character::State::Alive; }));
    Me().SetToPosition(behind, false);
    Character::UpdateAllPlacements();  // Bots that are held still take no part in the swaps.
    // The placements come first and the displays second, so the displays take the player's last
    // place as the one to compare with.
    ManagersMaster::PlayerDisplayManager()->UpdatePlacements();
    ASSERT_EQ(Me().placement, 4);
    Me().SetToPosition(ahead, false);
    RunFrames(2);
    // Passing four bots in a single move counts as one overtake, not four.
    EXPECT_EQ(Count(GoalTypes::OvertakeBean), overtakes + 1);
}

TEST_F(Race, ATagShowsANameAsItWasTyped) {
    StartRacing({{"Name", "<u>A</u>"}});
    // Read as markup, the name would leave a single letter. Shown as typed it keeps its 8
    // characters, the tags included.
    EXPECT_EQ(ManagersMaster::PlayerDisplayManager()->playerDisplay->name->Lines().at(0).size(), 8u);
}

// Where a tag's caption is drawn on the screen, from the corners of its rectangle.
Rect OnScreen(const PlayerDisplay& display) {
    const SceneObject& caption = *display.name->Owner().Parent();
    const Rect local = caption.Get<Area>().LocalRect();
    // Starts inside out, so the first corner replaces both ends and later ones can only widen it.
    Rect screen{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    // Perspective and tilt can make a different corner the outermost, so the two given by the
    // rectangle are not enough.
    for (const Vec2 corner : {local.min, local.max, Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y)}) {
        const Vec3 world(caption.WorldMatrix() * Vec4(corner, 0, 1));
        const Vec2 point(Camera::Main()->WorldToScreen(world));
        screen = {glm::min(screen.min, point), glm::max(screen.max, point)};
    }
    return screen;
}

std::vector<Ref<PlayerDisplay>> ShownTags() {
    const PlayerDisplayManager& tags = *ManagersMaster::PlayerDisplayManager();
    // The player's tag comes first and is taken without a look at whether it is shown. The others
    // count only while they are active.
    std::vector<Ref<PlayerDisplay>> shown{tags.playerDisplay};
    std::ranges::copy_if(tags.otherDisplays, std::back_inserter(shown),
                         [](const Ref<PlayerDisplay> tag) { return tag->ui->IsActiveInHierarchy(); });
    return shown;
}

// Grown by the least gap that keeps a tag apart from the next one.
Rect Apart(Rect tag) {
    // A quarter of the tag's height is added at the left and right only: a tag 40 pixels high
    // grows by 10 on each side. Tags one above the other may be closer.
    const float gap = tag.Size().y / 4;
    return {tag.min - Vec2(gap, 0), tag.max + Vec2(gap, 0)};
}

TEST_F(Race, TagsKeepToTheScreenFromTheFirstFrameOfTheSwoop) {
    StartAtHome();
    Play("tap Play\nuntil state Countdown");
    // A tag turns to face the camera at the physics step, and so may lag a swooping camera by a few pixels.
    constexpr float kSlack = 6;
    // A frame is run after each look, so frame 0 is the one in which the countdown was reached.
    for (int frame = 0; frame < 5; ++frame, RunFrames(1))
        for (const Ref<PlayerDisplay> tag : ShownTags()) {
            const Rect rect = OnScreen(*tag);
            EXPECT_GE(rect.min.x, -kSlack) << tag->name->text << " in frame " << frame;
            EXPECT_LE(rect.max.x, Screen::Size().x + kSlack) << tag->name->text << " in frame " << frame;
        }
}

TEST_F(Race, ACrownOrACrossStaysOverItsOwnRacer) {
    StartRacing();
    // The player stands, and the field runs past it. On the grid the crown and the cross may be over each other.
    RunSeconds(1);
    std::map<const PlayerDisplay*, float> lifts;  // Of the marked tags, a frame ago.
    for (int frame = 0; frame < 180; ++frame, RunFrames(1)) {
        std::map<const PlayerDisplay*, float> marked;
        for (const Ref<PlayerDisplay> tag : ShownTags()) {
            if (!tag->crown->IsActiveInHierarchy() && !tag->eliminationCross->IsActiveInHierarchy()) continue;
            marked[tag.Get()] = tag->offset.y;
            // A tag has no entry in the frame in which it takes its mark, so the comparison starts
            // one frame later.
            if (lifts.contains(tag.Get()))  // A tag that was lifted when it took its mark settles.
                EXPECT_LE(tag->offset.y, lifts[tag.Get()]) << tag->name->text << " rises in frame " << frame;
        }
        // The map is replaced as a whole, so a tag that loses its mark is forgotten and starts
        // afresh if it is marked again.
        lifts = std::move(marked);
    }
    // Exactly one crown and one cross, on two different tags, also shows that the loop had
    // something to compare.
    EXPECT_EQ(lifts.size(), 2u);
}

// The bean just behind the player runs below the camera, and its cross would be drawn over the player's own bean; one
// behind but out of line with it keeps its tag.
TEST_F(Race, TheTagOfABeanBehindThePlayerGoesWhileItWouldCoverThePlayer) {
    StartRacing();
    RunSeconds(1);
    for (int i = 0; i < Bots().BotsCount(); ++i) Bots().GetBotAtIndex(i).debugStopped = true;
    RunSeconds(1);  // Until they have come to a stop.
    Me().SetToPosition({0, 0, 20}, false);
    // The display at 0 belongs to the bot at index 0, the one moved below.
    const CanvasGroup& tag = *ManagersMaster::PlayerDisplayManager()->otherDisplays.at(0)->ui->Find<CanvasGroup>();
    // The player is at z = 20. A bot 1.8 metres behind and 0.4 aside loses its tag; 3 metres
    // ahead, or 1.6 metres aside, it keeps it.
    const struct {
        Vec3 at;
        float alpha;
    } cases[] = {{{0.4f, 0, 18.2f}, 0}, {{0.4f, 0, 23}, 1}, {{-1.6f, 0, 18.2f}, 1}};
    for (const auto& [at, alpha] : cases) {
        Bots().GetBotAtIndex(0).SetToPosition(at, false);
        // Time enough for the fade to end, as the alpha is compared exactly.
        RunSeconds(0.3f);
        EXPECT_EQ(tag.alpha, alpha) << "at x = " << at.x << ", z = " << at.z;
    }
}

// The player's own bean is never lost behind another: a racer between it and the camera, or close in front of the lens,
// fades with its tag, and comes back only once it is well clear, so that one on the edge does not flicker.
TEST_F(Race, ARacerInThePlayersWayFadesWithItsTagUntilItIsWellClear) {
    StartRacing();
    RunSeconds(1);
    for (int i = 0; i < Bots().BotsCount(); ++i) Bots().GetBotAtIndex(i).debugStopped = true;
    RunSeconds(1);
    Me().SetToPosition({0, 0, 20}, false);
    RunSeconds(1);  // Until the camera has caught up.
    Bot& bot = Bots().GetBotAtIndex(0);
    // A reference to the renderer's colour, so that it can be read again after each move.
    const Color& body = bot.art->Get<RendererCollection>().allRends.front()->color;
    const CanvasGroup& tag = *ManagersMaster::PlayerDisplayManager()->otherDisplays.at(0)->ui->Find<CanvasGroup>();

    bot.SetToPosition({0.3f, 0, 18.7f}, false);  // Near enough behind to have kept its tag.
    // Three frames in, the body must have begun to fade and still be more than half there, which a
    // sudden switch would fail.
    RunFrames(3);
    EXPECT_LT(body.a, 1) << "it fades at once";
    EXPECT_GT(body.a, 0.5f) << "and not all at once";

    const SceneObject& lens = Camera::Main()->Owner();
    // The order matters. A bot at x = 1 is tried twice: coming from 0.3, where it had faded, it
    // stays faded, and coming from 1.7, where it was clear, it stays solid. The last place is
    // worked out once, 2.5 metres in front of the lens and one unit down, and holds because player
    // and camera are at rest.
    const struct {
        Vec3 at;
        bool isSeeThrough;
        const char* where;
    } cases[] = {
        {{0.3f, 0, 18.7f}, true, "just behind"},
        {{1, 0, 18.7f}, true, "out of line, but not yet clear"},
        {{1.7f, 0, 18.7f}, false, "clear"},
        {{1, 0, 18.7f}, false, "coming no nearer than out of line"},
        {{0.3f, 0, 23}, false, "ahead"},
        {lens.Position() + lens.Forward() * 2.5f - kUp, true, "in front of the lens"},
    };
    for (const auto& [at, isSeeThrough, where] : cases) {
        bot.SetToPosition(at, false);
        RunSeconds(0.5f);
        EXPECT_EQ(body.a < 1, isSeeThrough) << where;
        EXPECT_EQ(tag.alpha, isSeeThrough ? 0 : 1) << where;
    }
}

// Where the shown models of a bean are drawn on the screen.
Rect Drawn(SceneObject& bean) {
    // Inside out at first, as in OnScreen. Using the points of the models themselves brings in
    // arms and hats at the pose of the moment.
    Rect drawn{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const MeshRenderer* model : ShownModels(bean))
        for (const Vec3 point : model->WorldPoints()) {
            const Vec2 seen(Camera::Main()->WorldToScreen(point));
            drawn = {glm::min(drawn.min, seen), glm::max(drawn.max, seen)};
        }
    return drawn;
}

// A phone held upright sees little to the sides: the whole field must still stand in the picture, arms and hats.
TEST_F(Race, TheWholeFieldIsSeenOnTheStartLine) {
    StartAtHome();
    Play("tap Play\nuntil state Countdown\nwait 1");
    // The shapes differ in how much they show at the sides: 1 to 2, 9 to 16 and 3 to 4.
    for (const glm::ivec2 size : {glm::ivec2(540, 1080), glm::ivec2(540, 960), glm::ivec2(720, 960)}) {
        device.size = size;
        // The camera needs a frame to take up the new size before anything is projected.
        RunFrames(1);
        const Rect screen{Vec2(0), Vec2(size)};
        for (const Ref<Character> bean : Character::activeCharacters) {
            const Rect drawn = Drawn(bean->Owner());
            // The overlap with the screen equals the whole rectangle only if no part of it sticks
            // out.
            EXPECT_EQ(drawn.Intersection(screen), drawn) << bean->Owner().name << " at " << size.x << "x" << size.y;
        }
    }
}

// Knocked over, a bean tumbles away and lies low: its tag goes with it, no higher over it than over a bean that stands.
TEST_F(Race, ATagRidesWithItsBeanWhenItIsKnockedDown) {
    StartRacing();
    RunSeconds(1);
    for (int i = 0; i < Bots().BotsCount(); ++i) Bots().GetBotAtIndex(i).debugStopped = true;
    RunSeconds(1);
    Me().SetToPosition({0, 0, 20}, false);
    Bot& bot = Bots().GetBotAtIndex(0);
    // Ahead of the player and to one side, where a tag is not hidden for covering the player.
    bot.SetToPosition({-1.5f, 0, 26}, false);
    RunSeconds(1);
    const PlayerDisplay& tag = *ManagersMaster::PlayerDisplayManager()->otherDisplays.at(0);

    bot.Stun(true, Character::RagdollReason::Pushed, Vec3(0), Vec3(300, 0, 300));
    // Checked in each frame until the bot gets up, so that a tag which lags behind for a moment is
    // found too.
    for (int frame = 0; bot.state == Character::State::Stunned; ++frame, RunFrames(1)) {
        const Rect drawn = Drawn(bot.Owner()), caption = OnScreen(tag);
        // Only the middle of the caption has to be over the bean, since the text may well be wider
        // than the body.
        const float middle = (caption.min.x + caption.max.x) / 2;
        EXPECT_TRUE(middle > drawn.min.x && middle < drawn.max.x) << "in frame " << frame;
    }
}

TEST_F(Race, TheFieldOnTheStartLineBreathesOutOfStep) {
    StartAtHome();
    Tap(playtest, "Play");
    ASSERT_TRUE(playtest.WaitUntil([] { return GameManager::state == Countdown; }));
    // Points in the animation cycle, each wrapped to between 0 and 1 so that loops already
    // completed do not count.
    std::vector<float> points;
    for (const Ref<Character> bean : Character::activeCharacters)
        points.push_back(Repeat(bean->animator->NormalizedTime(), 1.0f));
    ASSERT_EQ(points.size(), 5u);
    std::ranges::sort(points);
    // Once sorted, only neighbours need comparing. Five beans spread evenly would be 0.2 of a
    // cycle apart, and half of that is demanded.
    for (size_t i = 1; i < points.size(); ++i) EXPECT_GT(points[i] - points[i - 1], 0.1f) << i;
}

// As racers come together, a tag takes a moment to rise over another, and may be caught on its way: what matters is
// that none stays written over another, or so close beside it that the two read as one line, for longer than that.
TEST_F(Race, TagsInABunchAreReadWholeOnTheScreen) {
    constexpr float kRiseSeconds = 0.5f;
    StartRacing();
    int framesOver = 0, mostFramesOver = 0;
    std::string over;
    // Runs after each frame for as long as the subscription lives, and so sees the frames inside
    // the waits below.
    const Subscription watch = playtest.afterFrame.Subscribe([&] {
        const std::vector<Ref<PlayerDisplay>> shown = ShownTags();
        bool isAnyOver = false;
        for (int i = 0; i < std::ssize(shown); ++i)
            for (int j = 0; j < i; ++j)
                if (Apart(OnScreen(*shown[i])).Overlaps(OnScreen(*shown[j]))) {
                    isAnyOver = true;
                    // Names the pair in the longest run so far, for the message if the test fails.
                    if (framesOver >= mostFramesOver) over = shown[i]->name->text + " and " + shown[j]->name->text;
                }
        // One frame without an overlap ends the run, so separate short overlaps do not add up.
        framesOver = isAnyOver ? framesOver + 1 : 0;
        mostFramesOver = std::max(mostFramesOver, framesOver);
    });
    const Rect screen{Vec2(0), Vec2(Screen::Size())};
    // The waits follow one another, so the tags are looked at 0.5, 1.5 and 4.5 seconds in.
    for (const float seconds : {0.5f, 1.0f, 3.0f}) {
        playtest.Wait(seconds);
        for (const Ref<PlayerDisplay> tag : ShownTags()) {
            const Rect rect = OnScreen(*tag);
            EXPECT_EQ(rect.Intersection(screen), rect) << tag->name->text << " after a wait of " << seconds << " s";
        }
    }
    // At 60 frames a second an overlap has to be gone in fewer than 30 frames.
    EXPECT_LT(mostFramesOver, kRiseSeconds * device.framesPerSecond) << over;
}

TEST_F(Race, BotsEaseOffOnlyAfterLossesThatAreNoFurtherThanBefore) {
    LaunchWith({{"Difficulty", 4.0f}});
    Bots().difficultyDecreasePerConsecutiveLoss = {0.5f, 1, 2};
    // The first loss takes 0.5 from 4. Reaching round 2 is further than before, so nothing comes
    // off. Round 1 falls short of that and costs 1, and round 2 again only equals the best, so it
    // costs 2 and leaves 0.5. The last cut would go below zero and stops at 0.
    for (const auto [round, difficulty] : {std::pair(0, 3.5f), {2, 3.5f}, {1, 2.5f}, {2, 0.5f}, {0, 0}}) {
        GameManager::round = round;
        Bots().OnRaceLost();
        EXPECT_EQ(Stored<float>("Difficulty"), difficulty) << "After a loss in round " << round;
    }
}

TEST_F(Race, TheStickFloatsAndASecondFingerDoesNotDisturbIt) {
    StartRacing();
    const InputManager& input = *ManagersMaster::InputManager();
    const float fullLock = input.maxMovementDistancePercent;
    float length = 0;

    // The stick's centre is where the finger came down, at 0.3. Moving by half of the full
    // distance gives half a lock, whatever the second finger does.
    Play(fmt::format("touch down 0.3 0.7\ntouch down 0.9 0.5 1\ntouch move {} 0.7", 0.3f + fullLock / 2));
    EXPECT_NEAR(input.GetDirection(length).x, 0.5f, 0.01f);
    // Far beyond the full distance the direction is still of length one, and lifting the second
    // finger has not let go of the stick.
    Play("touch up 0.9 0.5 1\ntouch move 1 0.7\nwait 0.2");
    EXPECT_EQ(input.GetDirection(length), Vec2(1, 0));
    EXPECT_GT(Me().position.x, 0.3f);
    EXPECT_GT(Me().position.z, 0.2f) << "Full lock still runs forward";

    Play("touch up 1 0.7");
    EXPECT_FALSE(input.IsTouching());
}

TEST_F(Race, TheCameraLeansAgainstTheSteerOnlyOnceTheRaceIsOn) {
    StartAtHome();
    const SceneObject& camera = GameCamera::instance->Owner();
    // Brought to between -180 and 180 degrees, so a slight turn to the left does not read as
    // nearly 360.
    const auto yaw = [&] { return DeltaAngle(0, ToEuler(camera.Rotation()).y); };
    const auto lean = [&] { return camera.Position().x - Me().Owner().Position().x; };

    Play("tap Play\nuntil state Countdown\ntouch down 0.3 0.7\ntouch move 1 0.7");
    Me().targetDirection.x = Me().lockedForwardsMaxHorizontalMovement;  // As a last round's steer may have left it.
    Play("wait 1");
    ASSERT_EQ(GameManager::state, Countdown);
    EXPECT_NEAR(yaw(), 0, 0.01f);
    EXPECT_NEAR(lean(), 0, 0.01f);

    Play("until state Gameplay\nwait 2");
    // The steer as a share of its greatest value. Yaw and offset are both in proportion to it: at
    // half steer the camera turns by half of maxCameraYaw and shifts by half of maxCameraXOffset
    // the other way.
    const float steer = Me().targetDirection.x / Me().lockedForwardsMaxHorizontalMovement;
    EXPECT_GT(steer, 0.5f);
    EXPECT_NEAR(yaw(), steer * GameCamera::instance->maxCameraYaw, 0.1f);
    EXPECT_NEAR(lean(), -steer * GameCamera::instance->maxCameraXOffset, 0.05f);
}

TEST_F(Race, TheCameraCutsToTheMenuFromARaceAndGlidesBetweenMenus) {
    StartRacing();
    const SceneObject& camera = GameCamera::instance->Owner();
    const Bean3DUI& preview = *Bean3DUI::instance;
    const auto awayFrom = [&](const SceneObject& locator) {
        return glm::distance(camera.Position(), locator.Position());
    };
    RunFrames(10);
    // The camera has to be away from the menu first, or the cut could not be told from standing
    // still.
    ASSERT_GT(awayFrom(*preview.cameraLocator), 1);

    GameManager::ReturnToMenu(false);
    // No frame has run since the call, so the camera must have moved within it.
    EXPECT_LT(awayFrom(*preview.cameraLocator), 1e-3f);

    const float start = awayFrom(*preview.cameraCosmeticLocator);
    ASSERT_GT(start, 0.1f);
    GameCamera::instance->OnCosmeticsOpened();
    RunFrames(1);
    // After one frame more than half of the way is left, which rules out a cut. After 120 more it
    // has arrived.
    EXPECT_GT(awayFrom(*preview.cameraCosmeticLocator), start / 2);
    RunFrames(120);
    EXPECT_LT(awayFrom(*preview.cameraCosmeticLocator), 0.01f);
}

TEST_F(Race, AShakeFromAPlaceFadesWithItsDistanceFromThePlayer) {
    StartAtHome();
    CameraShake& shaker = *CameraShake::instance;
    const SceneObject& lens = *shaker.cameraTransform;
    // Starts a shake at an offset from the player and returns the largest sideways swing seen over
    // 40 frames. By then the shake must be over and the lens back at exactly zero, so the next
    // call starts from rest.
    const auto strongest = [&](Vec3 offset) {
        shaker.StartCameraShakeAtPosition(std::make_shared<CameraShakeEffect>(0.5f, 1, 40, 1, 20, 10),
                                          Me().position + offset);
        float most = 0;
        for (int frame = 0; frame < 40; ++frame, RunFrames(1)) most = std::max(most, std::abs(lens.LocalPosition().x));
        EXPECT_EQ(lens.LocalPosition(), Vec3(0)) << "Still shaking " << offset.x << " away";
        return most;
    };
    // The upper bounds follow 1 - d² / 100: 0.99 at 1 metre and 0.5 at the root of 50, about 7.07.
    // The lower bounds are looser, because the frames need not catch the peak. Just past 10 metres
    // nothing is left.
    const float near = strongest(Vec3(1, 0, 0)), halfway = strongest(Vec3(0, 0, std::sqrt(50.0f)));
    EXPECT_GT(near, 0.5f);
    EXPECT_LE(near, 0.99f);
    EXPECT_LE(halfway, 0.5f);
    EXPECT_GT(halfway, 0.2f);
    EXPECT_EQ(strongest(Vec3(10.01f, 0, 0)), 0);
}

TEST_F(Race, TheInputSpeedBuildsWhileTheFingerIsDownAndEbbsAsLongAfter) {
    StartRacing();
    const InputManager& input = *ManagersMaster::InputManager();
    const float full = input.maxSpeedFromInput;
    // The speeds expected after each step. Two waits of half the full time bring it to 0.5 and 1,
    // a third finds it capped at 1, and lifting the finger does not drop it at once: it takes two
    // more waits to get back to 0.
    for (const auto [script, speed] : {std::pair("touch down 0.5 0.7", 0.0f),
                                       {"wait", 0.5f},
                                       {"wait", 1},
                                       {"wait", 1},
                                       {"touch up 0.5 0.7", 1},
                                       {"wait", 0.5f},
                                       {"wait", 0}}) {
        // A bare "wait" stands for half of maxSpeedFromInput, so the steps follow the setting if
        // it is changed.
        Play(std::string(script) == "wait" ? fmt::format("wait {}", full / 2) : script);
        EXPECT_NEAR(input.GetNormalizedInputSpeed(), speed, 0.05f) << "After " << script;
    }
}

TEST_F(Race, OnlyTheNewestHandlerHearsAKey) {
    LaunchWith();
    std::string heard;
    Bindings older, newer;
    const Subscription first = older.Subscribe([&] { heard += 'o'; }), second = newer.Subscribe([&] { heard += 'n'; });
    InputManager& input = *ManagersMaster::InputManager();
    // Added later, the newer handler covers the older one for the same key without removing it.
    input.AddInputHandler(Key::Space, &older);
    input.AddInputHandler(Key::Space, &newer);

    Play("key Space");
    EXPECT_TRUE(input.RemoveInputHandler(Key::Space, &newer));
    Play("key Space");
    EXPECT_TRUE(input.RemoveInputHandler(Key::Space, &older));
    Play("key Space");
    // The first press reaches the newer handler, the second the older one that is uncovered again,
    // and the third finds none.
    EXPECT_EQ(heard, "no");
}

}  // namespace
