/*
 * Plays the reveal of one reward as a small state machine driven by Tick. SetCurrencyAmount or
 * SetItem fills the card first, then Reveal picks a layout, places the art and starts the clock.
 * An item that needs several shards fills its bar and pauses before shrinking, while other rewards
 * shrink at once. SetState stamps the time that each step is measured from, and calls back on
 * reaching Revealed.
 */
#include "progression/rewards/RewardCard.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Area.h"
#include "engine/canvas/Image.h"
#include "engine/resources/Fields.h"
#include "progression/inventory/InventoryManager.h"
#include "progression/rewards/RewardElementData.h"
#include "ui/currency/FlyoutManager.h"
#include "ui/localisation/UILocLabelBase.h"

#include <algorithm>

namespace {

// Holds the filled bar still for a moment before the art starts to shrink.
constexpr float kPauseAfterProgress = 0.3f;  // Seconds.

/// How far along an item is, with the shard that has just been won.
struct Shards {
    int previous, obtained, required;
    bool isOwned;
};

// A collection reports its own earlier count. For other items it is taken as one less than the
// amount owned, so the card must be laid out after the shard was granted.
Shards ShardsOf(const Cosmetic& item) {
    if (const auto* set = dynamic_cast<const Collection*>(&item))
        return {set->GetPrevAmountOwned(), set->GetAmountOwned(), set->GetShardsRequired(), set->IsOwned()};
    return {item.amountOwned - 1, item.amountOwned, item.shardsRequired, item.isOwned};
}

}  // namespace

REGISTER_TYPE(RewardCard);

void RewardCard::Describe(Fields<RewardCard>& fields) {
    FIELDS(artRoot, amountText, icon, revealScale, shrinkScale, shrinkTime, revealTime, beanIconObj, bundleIconObj,
           collectionIconObj, chestIconObj, costumeIconObj, coinsIconObj, danceIconObj, twscIconObj, startHidden,
           progressBarAnimDuration);
}

void RewardCard::OnCreated() { anim = Owner().Get<Animator>(); }

void RewardCard::OnFirstFrame() {
    if (!startHidden) anim->Play("RevealIdle");
}

void RewardCard::SetCurrencyAmount(CurrencyTypes type, int amount) {
    currencyType = type;
    bundledCurrency = amount;
    icon->sprite = InventoryManager::GetCurrencySprite(type);
    if (type == CurrencyTypes::Coins)
        amountText->SetCSVLineNo(LocIDs::x_Coins, amount);
    else
        amountText->SetTextDirectly(std::to_string(amount));
}

void RewardCard::SetItem(const InventoryManager::RewardItemEntry& entry) {
    // Stored even when the lookup below fails, so a later Reveal still treats this as an item's
    // card and Item() throws.
    reward_ = entry;
    const Cosmetic* item = InventoryManager::GetCosmeticData(entry.cosmetic);
    if (!item) return;
    icon->sprite = item->icon;
    amountText->SetCSVLineNo(item->locName);
    // A single item shows its bare name, and the number is filled in only from two upwards.
    if (entry.numReceived >= 2) amountText->SetSubstituteStrings(entry.numReceived);
}

void RewardCard::Reveal(SceneObject& place, OnRewardRevealed onRevealed) {
    SetState(RewardAnimState::Revealing);
    onRewardRevealed = std::move(onRevealed);
    // PlaceArt and RevealedScale dereference this, so it is set before either can run.
    revealTrans = place;
    reward_ ? LayOutItem() : LayOutCurrency();
    anim->SetTrigger("Reveal");
    // Puts the art in place at once, without waiting for the next Tick.
    PlaceArt(0);
}

// Call it only on an item's card, as it reads `reward_` without checking that it holds a value.
const Cosmetic& RewardCard::Item() const {
    if (const Cosmetic* item = InventoryManager::GetCosmeticData(reward_->cosmetic)) return *item;
    throw std::runtime_error(fmt::format("No reward with ID of {} found in InventoryManager", reward_->cosmetic));
}

Ref<SceneObject> RewardCard::LayoutFor(CosmeticType type) const {
    switch (type) {
    case CosmeticType::Bean: return beanIconObj;
    case CosmeticType::Dance: return danceIconObj;
    case CosmeticType::Costume: return costumeIconObj;
    case CosmeticType::Bundle: return bundleIconObj;
    case CosmeticType::Collection: return collectionIconObj;
    default: return twscIconObj;
    }
}

void RewardCard::LayOutCurrency() {
    if (!coinsIconObj) throw std::runtime_error("coinsIconObj has not been assigned for RewardCard");
    coinsIconObj->SetActive(true);
    rewardElementData = coinsIconObj->Find<RewardElementData>();
    if (!rewardElementData)
        throw std::runtime_error("rewardElementData could not be found for RewardType coinsIconObj");

    rewardElementData->SetTitleTextDirectly(std::to_string(bundledCurrency));
    rewardElementData->SetSubstringText(LocIDs::None);
    // Reuses the sprite that SetCurrencyAmount put on the card's icon, so that call has to come
    // before Reveal.
    rewardElementData->SetImageIcon(*icon);
}

void RewardCard::LayOutItem() {
    const Cosmetic& item = Item();
    const Ref<SceneObject> layout = LayoutFor(item.GetCosmeticType());
    if (!layout)
        throw std::runtime_error(fmt::format("{0} could not be found for RewardType {1}", "rewardContainerObj",
                                             EnumName(item.GetCosmeticType())));
    layout->SetActive(true);
    rewardElementData = layout->Find<RewardElementData>();
    // Unlike on a currency's card, this doesn't stop the reveal: the art still grows and shrinks,
    // and FinishRevealing skips the shard bar.
    if (!rewardElementData) return Log::Error("Could not find RewardElementData in {}", layout->name);

    ShowNames(item);
    rewardElementData->SetImageIcon(item.icon);
    const Shards shards = ShardsOf(item);
    // An item needing one shard has no progress to show and appears unlocked straight away.
    // Otherwise the bar starts from the count before this win, capped at the requirement: 12 of 10
    // shows as 10 of 10.
    if (shards.required == 1)
        rewardElementData->ActivateUnlockObject();
    else
        rewardElementData->ShowShards(std::min(shards.previous, shards.required), shards.required);
}

void RewardCard::ShowNames(const Cosmetic& item) {
    LocIDs title = item.locName, subtitle = LocIDs::None;
    if (const auto* costume = dynamic_cast<const Costume*>(&item))
        subtitle = std::exchange(title, InventoryManager::GetCosmeticData(costume->beanId)->locName);
    else if (item.GetCosmeticType() == CosmeticType::Dance)
        std::swap(title, subtitle);
    rewardElementData->SetTitleText(title);
    rewardElementData->SetSubstringText(subtitle);
}

void RewardCard::SetState(RewardAnimState newState) {
    state = newState;
    stateTimestamp = Time::Now();
    // Runs last, so the callback finds the new state and timestamp already in place.
    if (state == RewardAnimState::Revealed && onRewardRevealed) onRewardRevealed(*this);
}

void RewardCard::Tick() {
    // Also the state before any Reveal, when `revealTrans` is not set yet.
    if (state == RewardAnimState::Revealed) return;
    // Placed anew each frame, so the art follows if either end moves. It comes before the checks
    // below, so the frame that ends the shrinking still places the art once more.
    PlaceArt(state == RewardAnimState::Shrinking ? StateTime() / shrinkTime : 0);

    if (state == RewardAnimState::Revealing && StateTime() > revealTime)
        FinishRevealing();
    else if (state == RewardAnimState::UpdatingRewardProgress)
        FillShardBar();
    else if (state == RewardAnimState::ProgressDelay && StateTime() > kPauseAfterProgress)
        SetState(RewardAnimState::Shrinking);
    else if (state == RewardAnimState::Shrinking && StateTime() > shrinkTime)
        SetState(RewardAnimState::Revealed);
}

float RewardCard::RevealedScale() const {
    const Area* room = Area::Of(*revealTrans);
    const Area* art = Area::Of(*artRoot);
    if (!room || !art) return revealScale;
    // The tighter axis decides: a 300 by 200 room and 100 by 100 art give 3 and 2, so a
    // `revealScale` of 4 is cut to 2.
    const Vec2 fits = room->LocalRect().Size() / art->LocalRect().Size();
    return std::min({revealScale, fits.x, fits.y});
}

void RewardCard::PlaceArt(float share) {
    artRoot->SetLocalScale(Vec3(Lerp(RevealedScale(), shrinkScale, share)));
    artRoot->SetPosition(Lerp(revealTrans->Position(), Owner().Position(), share));
}

void RewardCard::FinishRevealing() {
    // Each curved piece makes its own sound as it sets off.
    if (!reward_ && bundledCurrency > 0)
        FlyoutManager::instance->Spawn(currencyType, artRoot->Position(), SpawnSpace::UI, bundledCurrency,
                                       FlyoutAnim::Curved, {}, {}, GoalTypes::NONE);
    // The order matters: Item() may be called only once `reward_` is known to hold a value.
    const bool hasShardBar = reward_ && rewardElementData && ShardsOf(Item()).required > 1;
    SetState(hasShardBar ? RewardAnimState::UpdatingRewardProgress : RewardAnimState::Shrinking);
}

void RewardCard::FillShardBar() {
    const Shards shards = ShardsOf(Item());
    currentProgressBarAnimDuration += Time::Delta();
    const float share = std::min(1.0f, currentProgressBarAnimDuration / progressBarAnimDuration);
    // Going from 4 to 5 shards of 10, the halfway point passes 4.5: the number still reads 4 while
    // the bar stands at 0.45.
    rewardElementData->ShowShards(Lerp(float(shards.previous), float(shards.obtained), share), shards.required);
    if (StateTime() <= progressBarAnimDuration) return;

    if (shards.isOwned) rewardElementData->ActivateUnlockObject();
    // Writes the whole count, whatever fraction the last step of the animation reached.
    rewardElementData->SetShardsObtainedNum(shards.obtained);
    SetState(RewardAnimState::ProgressDelay);
}
