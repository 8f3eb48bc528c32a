#pragma once

#include "engine/scene/SceneObject.h"
#include "progression/inventory/RewardResult.h"

#include <optional>

class RewardElementData;

/// Lists a reward as icons, on a goal's card or an event's prize.
class RewardDrawer final : public Component {
public:
    enum class DrawType {
        Bundle,  ///< What it comes in.
        CurrencyOnly,
        BundleIfNoCurrency,  ///< A rolled bundle always names its currencies, even with nothing in them.
        Internals,           ///< Its currencies, then its items.
    };

    struct Roots {
        Ref<SceneObject> coinsRoot, itemsRoot;

        static void Describe(Fields<Roots>& fields);
    };

    DrawType drawType = DrawType::Bundle;
    Roots roots;
    AssetRef<Template> currencyTemplate, itemTemplate;  ///< Each with a RewardElementData on its root.

    static void Describe(Fields<RewardDrawer>& fields);

    void SetReward(std::optional<InventoryManager::RewardResult> result);
    /// Previews one roll of the bundle, and grants nothing.
    void SetReward(std::string_view bundleId);

    void OnActivated() override { Redraw(); }

private:
    void Redraw();
    void DrawCurrencies();
    void DrawItem(const Cosmetic* item, int count);
    RewardElementData& AddEntry(const Template& entryTemplate, SceneObject& root);

    std::optional<InventoryManager::RewardResult> reward;
    std::vector<Ref<SceneObject>> activeRewards;
};
