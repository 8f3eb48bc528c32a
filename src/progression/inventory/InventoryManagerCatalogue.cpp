/*
 * Looks cosmetics up in the lists of costumeData by type, bean, id or ownership. The pointers
 * returned lead into those lists, so growing or reordering a list invalidates them. Costumes for a
 * bean and available dances are filtered by IsAvailable, while lookups by type and by index see
 * the whole list.
 */
#include "events/ThemedEventManager.h"
#include "progression/inventory/InventoryManager.h"

namespace InventoryManager {
namespace {

template <class Kind> Kind* FirstOwned(std::vector<Kind>& list) {
    // List order decides which owned item wins; with none owned the result is null.
    const auto found = std::ranges::find(list, true, &Cosmetic::isOwned);
    return found == list.end() ? nullptr : &*found;
}

template <class Kind> int IndexIn(const std::vector<Kind>& list, std::string_view id) {
    // Positions count from 0 in the whole list, so they do not index the filtered result of
    // GetCostumesForBean. An unknown id gives -1.
    const auto found = std::ranges::find(list, id, &Cosmetic::id);
    return found == list.end() ? -1 : found - list.begin();
}

bool IsAvailable(const Costume& costume) {
    // Ownership is tested first, so an owned event costume stays available once its event is over.
    // One not owned passes if it belongs to no event, or while it is actionable.
    return costume.isOwned || !ThemedEventManager::IsCostumeDefinedAsEventCostume(costume.id) ||
           ThemedEventManager::IsCostumeCurrentlyActionable(costume.id);
}

bool IsAvailable(const Dance& dance) {
    return dance.isOwned || !ThemedEventManager::IsDanceDefinedAsEventDance(dance.id) ||
           ThemedEventManager::IsDanceCurrentlyActionable(dance.id);
}

}  // namespace

std::vector<Cosmetic*> GetCosmeticsByType(CosmeticType type) {
    switch (type) {
    case CosmeticType::Bean: return AsCosmetics(costumeData->beans);
    case CosmeticType::Dance: return AsCosmetics(costumeData->dances);
    case CosmeticType::Costume: return AsCosmetics(costumeData->costumes);
    case CosmeticType::Chest: return AsCosmetics(costumeData->chests);
    case CosmeticType::Bundle: return AsCosmetics(costumeData->bundles);
    case CosmeticType::Collection: return AsCosmetics(costumeData->collections);
    default: return {};
    }
}

std::vector<Costume*> GetCostumesForBean(std::string_view beanId) {
    std::vector<Costume*> costumes;
    for (Costume& costume : costumeData->costumes)
        if (costume.beanId == beanId && IsAvailable(costume)) costumes.push_back(&costume);
    return costumes;
}

std::vector<Dance*> GetAvailableDances() {
    std::vector<Dance*> dances;
    for (Dance& dance : costumeData->dances)
        if (IsAvailable(dance)) dances.push_back(&dance);
    return dances;
}

Bean* GetFirstUnlockedBean() { return FirstOwned(costumeData->beans); }
Dance* GetFirstUnlockedDance() { return FirstOwned(costumeData->dances); }

Costume* GetFirstUnlockedCostume(std::string_view beanId) {
    // The filter cannot hide an owned costume, so null means that none is owned for this bean.
    for (Costume* costume : GetCostumesForBean(beanId))
        if (costume->isOwned) return costume;
    return nullptr;
}

int GetIndexOfCostume(std::string_view id) { return IndexIn(costumeData->costumes, id); }
int GetBeanIndex(std::string_view id) { return IndexIn(costumeData->beans, id); }

}  // namespace InventoryManager
