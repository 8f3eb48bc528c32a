/*
 * Finds resource files in the search folders, makes assets from them and keeps each in a cache
 * until nobody else holds it. Load serves assets by file name, and Resolve serves references in
 * data, which either name a file or contain the asset in place. Both make the object with
 * MakeAsset and read it inside Fill, which puts it in its cache first. Reading an asset can lead
 * back into Resolve for the assets it refers to, so these functions must allow for nested calls.
 * ReleaseUnused empties the caches of what only they still hold.
 */
#include "engine/resources/Resources.h"

#include "core/Files.h"
#include "engine/resources/Data.h"
#include "engine/resources/LoadedResources.h"
#include "engine/resources/Type.h"

#include <fmt/format.h>
#include <malloc.h>
#include <map>
#include <set>

namespace {

constexpr std::string_view kClassKey = "class";

struct Cached {
    AssetRef<Asset> asset;
    Data source;  ///< Held so that no other data can come to have its identity.
};

std::vector<std::filesystem::path> searchFolders;
bool releasesAfterFrame = false;
// Neither cache is destroyed at exit, so they release no assets while other static objects are
// being torn down.
[[clang::no_destroy]] std::map<std::string, Cached, std::less<>> byFile;
[[clang::no_destroy]] std::map<const void*, Cached> writtenInPlace;

AssetRef<Asset> MakeAsset(const Type& wanted, const Data& data) {
    const Type* type = &wanted;
    // Find fails on a scalar or a list, hence the check for a map. Without a `class`, the wanted
    // type itself is made.
    if (const Data* chosen = data.IsMap() ? data.Find(kClassKey) : nullptr) {
        type = Type::Named(chosen->AsText());
        if (!type || !type->IsA(wanted.name))
            chosen->Fail(fmt::format("{} is not a {}", chosen->AsText(), wanted.name));
    }
    if (!type->make) data.Fail(fmt::format("a {} needs its `class`", wanted.name));
    // The pointer comes back as void*, so the Asset part must lie at the very start of every asset
    // class.
    return AssetRef<Asset>(static_cast<Asset*>(type->make()));
}

/// The asset is cached before it is read, so that assets may refer to each other.
template <class Cache, class Key> AssetRef<Asset> Fill(Cache& cache, const Key& key, Cached entry, auto read) {
    // If A and B refer to each other, loading A starts B, which finds A here still half read. B's
    // OnLoaded then runs before A's, and must not count on A being complete.
    cache[key] = entry;
    try {
        read(*entry.asset);
        entry.asset->OnLoaded();
    } catch (...) {
        // Without this, a later request would be given the asset whose reading failed.
        cache.erase(key);
        throw;
    }
    return entry.asset;
}

}  // namespace

void Asset::ReadData(const Data& data) {
    // The dynamic type is looked up, so fields of a derived class are found too. Assets have no
    // owner, hence the null below, and a field that refers to a scene object fails.
    const Type& type = Type::Of(typeid(*this));
    for (const Data& entry : data.Entries())
        if (entry.Key() != kClassKey) type.ReadField(this, entry.Key(), entry, nullptr);
}

void Resources::SetFolders(std::vector<std::filesystem::path> folders) { searchFolders = std::move(folders); }

std::optional<std::filesystem::path> Resources::Locate(std::string_view fileName) {
    // The first folder that has the file wins, so earlier folders override later ones. An error
    // while looking counts as not found.
    for (const std::filesystem::path& folder : searchFolders)
        if (std::error_code ignored; is_regular_file(folder / fileName, ignored)) return folder / fileName;
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder, std::string_view extension) {
    // The set sorts the paths and merges those found under several folders.
    std::set<std::string> paths;
    for (const std::filesystem::path& root : searchFolders) {
        std::error_code missing;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder, missing))
            if (entry.path().extension() == extension)
                paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
    }
    return {paths.begin(), paths.end()};
}

std::optional<std::string> Resources::ReadText(std::string_view fileName) {
    const auto file = Locate(fileName);
    return file ? ReadWholeFile(*file) : std::nullopt;
}

Data Resources::ReadData(std::string_view path) {
    const std::string fileName = fmt::format("{}{}", path, Asset::kExtension);
    const auto text = ReadText(fileName);
    if (!text) throw DataError(fmt::format("The resource '{}' is missing", fileName));
    return Data::Parse(*text, fileName);
}

std::vector<AssetRef<Asset>> Resources::Loaded() {
    std::vector<AssetRef<Asset>> assets;
    for (const auto& [fileName, cached] : byFile) assets.push_back(cached.asset);
    for (const auto& [identity, cached] : writtenInPlace) assets.push_back(cached.asset);
    return assets;
}

void Resources::ReleaseUnused() {
    // A count of one means that only the cache holds the asset.
    const auto isUnused = [](const auto& entry) { return entry.second.asset.use_count() == 1; };
    // Letting go of one asset can leave another with the cache as its sole holder, so passes
    // repeat until one releases nothing.
    while (std::erase_if(byFile, isUnused) + std::erase_if(writtenInPlace, isUnused) > 0) {
    }  // Some held others.
    malloc_trim(0);
}

void Resources::ReleaseUnusedAfterFrame() { releasesAfterFrame = true; }

void Resources::EndFrame() {
    // The flag is cleared first, so a request made during the release stands for the next frame.
    if (std::exchange(releasesAfterFrame, false)) ReleaseUnused();
}

AssetRef<Asset> Resources::Load(const std::type_info& wanted, std::string_view extension, std::string_view path,
                                bool required) {
    const Type& type = Type::Of(wanted);
    const std::string fileName = fmt::format("{}{}", path, extension);
    // The key includes the extension. A cached asset of another type is an error even when the
    // resource is not required.
    if (const auto cached = byFile.find(fileName); cached != byFile.end()) {
        const Asset& asset = *cached->second.asset;
        if (Type::Of(typeid(asset)).IsA(type.name)) return cached->second.asset;
        throw DataError(fmt::format("The resource '{}' is not a {}", fileName, type.name));
    }

    const auto file = Locate(fileName);
    if (!file && required) throw DataError(fmt::format("The resource '{}' is missing", fileName));
    if (!file) return nullptr;

    const bool isYaml = extension == Asset::kExtension;
    const Data data = isYaml ? ReadData(path) : Data();
    // The object is made before Fill, so a wrong `class` throws before anything is cached. The
    // path is set ahead of reading, which may already need it.
    return Fill(byFile, fileName, {MakeAsset(type, data)}, [&](Asset& asset) {
        asset.resourcePath = path;
        isYaml ? asset.ReadData(data) : asset.ReadFile(*file);
    });
}

AssetRef<Asset> Resources::Resolve(const std::type_info& type, std::string_view extension, const Data& reference) {
    if (reference.IsNothing()) return nullptr;
    if (reference.IsScalar()) {
        // Not required, so that a missing file is reported below with the line of the reference.
        AssetRef<Asset> asset = Load(type, extension, reference.AsText(), false);
        if (!asset) reference.Fail(fmt::format("there is no {} '{}'", PlainName(type), reference.AsText()));
        return asset;
    }
    if (extension != Asset::kExtension) reference.Fail(fmt::format("expected the path of a {}", PlainName(type)));
    // Aliases of one authored map share its children and thus its identity, so they all get the
    // same asset.
    if (const auto cached = writtenInPlace.find(reference.Identity()); cached != writtenInPlace.end())
        return cached->second.asset;
    return Fill(writtenInPlace, reference.Identity(), {MakeAsset(Type::Of(type), reference), reference},
                [&](Asset& asset) { asset.ReadData(reference); });
}
