/*
 * Checks that currency flying across the screen reaches the counter in full and exactly once. Earn
 * starts a flyout through the inventory, and time is then run so that pieces wait, fly and land,
 * with the counter read before and after. The last test needs no landing and asks a single piece
 * for its position along the curve.
 */
#include "engine/canvas/Text.h"
#include "progression/inventory/InventoryManager.h"
#include "support/Game.h"
#include "ui/currency/CoinText.h"
#include "ui/currency/FlyoutManager.h"
#include "ui/currency/UI_Currency.h"
#include "ui/panels/UIManager.h"

namespace {

using InventoryManager::GetActualCurrency, InventoryManager::GetVisualCurrency;

struct FlyoutTest : GameTest {
    FlyoutTest() { StartAtHome({{"RaceNumber", 3}}); }

    static void Earn(int amount, CurrencyTypes type = CurrencyTypes::Coins) {
        InventoryManager::FlyoutCurrency(type, amount, SpawnSpace::UI, {100, 100, 0}, FlyoutAnim::Curved, {}, {}, {});
    }
    static std::string Counter() { return UIManager::CurrencyPanel()->Owner().FindInChildren<CoinText>()->text->text; }
    static int PiecesMade() { return FlyoutManager::instance->Owner().Children().size(); }
};

TEST_F(FlyoutTest, PiecesAddUpToTheAmountAsTheyLandAndAreUsedAgain) {
    int total = 0;
    // After 0.3 seconds nothing may have landed, so the counter shows the old total. The totals
    // then run 5, 5, 262 and 100265.
    for (const int amount : {5, 0, 257, 100'003}) {
        Earn(amount);
        RunSeconds(0.3f);
        EXPECT_EQ(Counter(), std::to_string(total));
        RunSeconds(3);
        EXPECT_EQ(Counter(), std::to_string(total += amount));
    }
    // Holds after four flyouts together, so pieces must be reused and a large amount must be
    // shared among few of them.
    EXPECT_LE(PiecesMade(), FlyoutManager::instance->maxCoins);

    for (const CurrencyTypes type : kCurrencies) Earn(2, type);
    RunSeconds(2);
    for (const CurrencyTypes type : kCurrencies) EXPECT_EQ(GetVisualCurrency(type), GetActualCurrency(type));
}

TEST_F(FlyoutTest, PiecesThatLandAfterAFlushCreditNothing) {
    Earn(250);
    RunSeconds(0.9f);  // Some have landed, some fly, and some still wait.
    // The flush credits the whole 250 at once. Pieces still in the air must then add nothing, so
    // the 7 that follow make 257.
    InventoryManager::FlushCurrency();
    Earn(7);
    RunSeconds(3);
    EXPECT_EQ(Counter(), "257");
}

TEST_F(FlyoutTest, ANegativeCurveMirrorsAPositiveOne) {
    for (const float side : {1.0f, -1.0f}) {
        Flyout piece;
        // The amplitude is a share of the distance: 0.3 of 100 moves the midpoint 30 sideways.
        // Progress past 1, such as 1.2, stays at the target.
        piece.StartFlyout({.target = {0, 100, 0}, .anim = FlyoutAnim::Curved, .curveAmplitude = 0.3f * side});
        EXPECT_LT(glm::distance(piece.PositionAt(0.5f), Vec3(30 * side, 50, 0)), 0.01f);
        EXPECT_LT(glm::distance(piece.PositionAt(1.2f), piece.target), 0.01f);
    }
}

}  // namespace
