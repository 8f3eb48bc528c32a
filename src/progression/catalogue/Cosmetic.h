// The kinds of record in the catalogue.
#pragma once

#include "core/Color.h"
#include "engine/resources/Resources.h"
#include "foundation/countdowns/CountdownIds.h"
#include "progression/catalogue/CurrencyCollection.h"
#include "ui/localisation/LocIDs.h"

class Sprite;
class Template;

/// Bean, Dance and Costume are spelled into stored keys.
enum class CosmeticType {
    Empty = 1,
    Bean = 2,
    Dance = 4,
    Costume = 8,
    Chest = 16,  ///< Only picks the list of chests: a chest itself reports Bundle.
    Bundle = 32,
    Collection = 64,
    Default = 128,
};
template <> inline constexpr bool kIsFlags<CosmeticType> = true;

enum class UnlockTypes {
    None,  ///< Found in chests.
    AlwaysOwned,
    LevelReward,
    IAP,  ///< Bought for its price in coins.
};

enum class BundleVisuals { None, ChestCommon, ChestRare, CoinChest, MechanicChest };
enum class OpenChestRequirements { WatchAd, PayCoins };

/// Anything a player can own. It is owned, for good, once its shards reach the number required.
struct Cosmetic {
    std::string id;
    LocIDs locName = LocIDs::None;
    AssetRef<Sprite> icon;
    AssetRef<Sprite> leaderboardIcon;
    int price = 0;  ///< Coins.
    int shardsRequired = 1;
    UnlockTypes unlockType = UnlockTypes::None;

    // The player's, kept by the InventoryManager.
    int amountOwned = 0;
    bool isOwned = false;

    static void Describe(Fields<Cosmetic>& fields);
    virtual ~Cosmetic() = default;

    virtual CosmeticType GetCosmeticType() const { return CosmeticType::Default; }
    bool IsBundle() const { return GetCosmeticType() == CosmeticType::Bundle; }
};

struct Bean final : Cosmetic {
    AssetRef<Template> modelTemplate;  ///< Null until InventoryManager::LoadBean.
    Color colour;                      ///< Of its racer tag and name.
    std::vector<std::string> otherBeansNotToSpawn;
    float speed = 0, power = 0, recovery = 0;  ///< The wardrobe's bars, 0..1.

    static void Describe(Fields<Bean>& fields);
    CosmeticType GetCosmeticType() const override { return CosmeticType::Bean; }
};

struct Costume final : Cosmetic {
    std::string beanId;  ///< The one bean that it fits.

    static void Describe(Fields<Costume>& fields);
    CosmeticType GetCosmeticType() const override { return CosmeticType::Costume; }
};

struct Dance final : Cosmetic {
    std::string animTrigger;

    static void Describe(Fields<Dance>& fields);
    CosmeticType GetCosmeticType() const override { return CosmeticType::Dance; }
};

/// One row of a drop table.
struct DropChance {
    std::string item;  ///< An id.
    float chance = 1;  ///< A weight among the rows.
    int amount = 1;    ///< Shards, or bundles.

    static void Describe(Fields<DropChance>& fields);
};

struct Bundle : Cosmetic {
    BundleVisuals openVisual = BundleVisuals::None;
    std::vector<CurrencyValuePair> bundledCurrency;
    std::vector<DropChance> bundleContents;
    int grantedItems = 0;  ///< Draws at one opening, each of a different row.

    static void Describe(Fields<Bundle>& fields);
    CosmeticType GetCosmeticType() const final { return CosmeticType::Bundle; }

    /// Does not look into nested bundles.
    bool IsOrContainsItem(std::string_view itemId) const;
};

/// A bundle that comes round on a countdown.
struct Chest final : Bundle {
    OpenChestRequirements skipReq = OpenChestRequirements::WatchAd;
    int coinReq = 0;  ///< To open it early.
    CountdownIds countdownId = CountdownIds::None;
    CountdownIds adResetCountdownId = CountdownIds::None;  ///< Locks the next opening by advert.

    static void Describe(Fields<Chest>& fields);
};

/// A set whose shards go to all its members.
struct Collection final : Cosmetic {
    std::vector<std::string> grantedItemIds;

    static void Describe(Fields<Collection>& fields);
    CosmeticType GetCosmeticType() const override { return CosmeticType::Collection; }

    bool IsOwned() const;
    // Averages over the members, rounded down.
    int GetAmountOwned() const { return Average(&Cosmetic::amountOwned); }
    int GetShardsRequired() const { return Average(&Cosmetic::shardsRequired); }
    int GetPrevAmountOwned() const { return GetAmountOwned() - 1; }

private:
    int Average(int Cosmetic::* count) const;
};
