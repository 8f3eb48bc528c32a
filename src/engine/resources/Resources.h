#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

class Data;
template <class T> class Fields;

/// Something loaded by path and shared by all who ask for it. A subclass says REGISTER_TYPE, and either lists its
/// fields in a Describe or overrides one of the readers. In data, `class: Name` picks a registered subclass.
class Asset {
public:
    /// A subclass that is not stored as YAML hides this with its own, and overrides ReadFile.
    static constexpr std::string_view kExtension = ".yaml";

    std::string resourcePath;  ///< What it was loaded by; empty for one written in place.

    virtual ~Asset() = default;

    virtual void ReadData(const Data& data);
    virtual void ReadFile(const std::filesystem::path& /*file*/) {}
    virtual void OnLoaded() {}
};

template <class T> using AssetRef = std::shared_ptr<T>;

/// The packaged resources. Paths have slashes and no extension: "Beans/CHAR_Grindle".
namespace Resources {

/// The folders to look in, the first first.
void SetFolders(std::vector<std::filesystem::path> folders);
/// The file of this name, extension included, in the first folder that has it.
std::optional<std::filesystem::path> Locate(std::string_view fileName);
/// The paths of all resources of one extension in a folder and below it, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension = Asset::kExtension);
/// The contents of a file, named with its extension.
std::optional<std::string> ReadText(std::string_view fileName);
/// A YAML file as it stands, parsed anew. Throws when it is missing.
Data ReadData(std::string_view path);

/// Forgets every asset that nobody else holds, and gives the memory that was kept for reuse back to the system.
void ReleaseUnused();
/// The same, once this frame's destroyed objects are gone and have let go of theirs.
void ReleaseUnusedAfterFrame();
/// Where a frame ends, after its destroyed objects have gone.
void EndFrame();

// What the templates below, and fields of asset type, come down to.
AssetRef<Asset> Load(const std::type_info& type, std::string_view extension, std::string_view path, bool required);
AssetRef<Asset> Resolve(const std::type_info& type, std::string_view extension, const Data& reference);

/// Throws a DataError when the asset is missing or broken.
template <class T> AssetRef<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(Load(typeid(T), T::kExtension, path, true));
}

/// Null when the asset is missing; a broken one still throws.
template <class T> AssetRef<T> TryLoad(std::string_view path) {
    return std::static_pointer_cast<T>(Load(typeid(T), T::kExtension, path, false));
}

}  // namespace Resources
