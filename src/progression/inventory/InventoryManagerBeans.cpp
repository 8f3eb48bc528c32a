/*
 * Loads bean models on demand and picks beans for the bots. `usedBeans` lists the ids that may not
 * be picked: GetRandomBean adds to it, RemoveFromUsedBeans takes single ids out, and
 * ClearUsedRandomBeans resets it to the player's bean and its exclusions.
 */
#include "engine/resources/Template.h"
#include "foundation/CollectionHelpers.h"
#include "foundation/Helpers.h"
#include "progression/inventory/InventoryManager.h"

namespace InventoryManager {
namespace {

constexpr std::string_view kBeanIdPrefix = "bean_";
constexpr int kMostStepsToAFreeBean = 101;

std::vector<std::string> usedBeans;

bool IsTaken(const Bean& bean) {
    return UsedBeansContains(bean.id) || bean.id == GetEquippedItemId(CosmeticType::Bean);
}

// Beans that may not appear beside this one are blocked along with it. An id can therefore be in
// the list more than once.
void MarkUsed(const Bean& bean) {
    usedBeans.push_back(bean.id);
    usedBeans.insert(usedBeans.end(), bean.otherBeansNotToSpawn.begin(), bean.otherBeansNotToSpawn.end());
}

}  // namespace

Bean& GetBean(int index) {
    Bean& bean = costumeData->beans.at(index);
    if (!bean.modelTemplate) LoadBean(bean.id);
    return bean;
}

// The prefix is cut off by length alone, so the id is expected to start with it.
void LoadBean(std::string_view id) {
    Bean* bean = GetCosmeticData<Bean>(id);
    if (!bean) throw std::runtime_error(fmt::format("There is no bean '{}'", id));
    bean->modelTemplate = Resources::Load<Template>(fmt::format("Beans/CHAR_{}", id.substr(kBeanIdPrefix.size())));
}

void UnloadAllBeans() {
    for (Bean& bean : costumeData->beans) bean.modelTemplate = nullptr;
    Helpers::GCClear();
}

// Starts at a random bean and walks on, wrapping at the end: of 5 beans, a start at 3 tries 3, 4,
// 0 and so on. No model is loaded here, unlike in GetBean.
Bean& GetRandomBean() {
    BeanArray& beans = costumeData->beans;
    int index = Random.Range(0, numberOfBeans());
    for (int steps = 1; IsTaken(beans.at(index)); ++steps) {
        index = (index + 1) % numberOfBeans();
        // The limit ends the walk when every bean is taken. The bean reached at step 101 is then
        // used without another check.
        if (steps < kMostStepsToAFreeBean) continue;
        Log::Info("Breaking while loop.");
        Log::Info("Clearing used beans.");
        usedBeans.clear();
        break;
    }
    MarkUsed(beans[index]);
    return beans[index];
}

void ClearUsedRandomBeans() {
    usedBeans.clear();
    MarkUsed(*GetEquippedCosmetic<Bean>(CosmeticType::Bean));
}

// Removes one entry, so an id that was marked twice remains in use until it is removed again.
void RemoveFromUsedBeans(const std::string& id) {
    const int index = Helpers::IndexOf(usedBeans, id);
    if (index < 0) return Log::Error("Used beans doesn't contain {}", id);
    usedBeans.erase(usedBeans.begin() + index);
}

bool UsedBeansContains(const std::string& id) { return Helpers::ArrayContains(usedBeans, id); }

}  // namespace InventoryManager
