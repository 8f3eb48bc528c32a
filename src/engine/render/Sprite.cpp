/*
 * Finds a sprite by path, or reads one from data. A described sprite wins over a bare texture of
 * the same path, which gets wrapped in a sprite with default border and scale.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Icon.h"
#include "engine/render/ReadIfThere.h"
#include "engine/resources/Fields.h"

REGISTER_TYPE(Sprite);

namespace {

AssetRef<Sprite> TryLoadSprite(std::string_view path) {
    if (AssetRef<Sprite> described = Resources::TryLoad<Sprite>(path)) return described;
    AssetRef<Texture> texture = Resources::TryLoad<Texture>(path);
    if (!texture) return nullptr;

    // One sprite to a picture, so that sprites can be compared.
    static std::map<std::string, std::weak_ptr<Sprite>, std::less<>> plain;
    // Looked up only once the texture is found, so a missing path adds no entry. The weak pointer
    // keeps no sprite alive: after the last holder lets go, the next load makes a new one.
    std::weak_ptr<Sprite>& known = plain[std::string(path)];
    AssetRef<Sprite> sprite = known.lock();
    if (!sprite) {
        known = sprite = std::make_shared<Sprite>();
        sprite->resourcePath = path;
        sprite->texture = std::move(texture);
    }
    return sprite;
}

}  // namespace

AssetRef<Sprite> Sprite::Load(std::string_view path) {
    AssetRef<Sprite> sprite = TryLoadSprite(path);
    if (!sprite) throw DataError(fmt::format("There is no sprite '{}'", path));
    return sprite;
}

void Sprite::ReadData(const Data& data) {
    // Comes before `AllowOnly`, which would refuse an icon's keys. The whole map goes to the icon,
    // and border and scale keep their defaults.
    if (data.Find("icon")) return void(texture = std::make_shared<Icon>(data));

    data.AllowOnly({"image", "border", "pixelsPerUnit"});
    const Data* image = data.Find("image");
    texture = image ? ReadAs<AssetRef<Texture>>(*image) : Resources::TryLoad<Texture>(resourcePath);
    if (!texture) data.Fail("a sprite needs its `image`");
    ReadIfThere(data, "border", border);
    ReadIfThere(data, "pixelsPerUnit", pixelsPerUnit);
}

void Read(const Data& data, AssetRef<Sprite>& sprite, SceneObject*) {
    if (!data.IsScalar())
        sprite = std::static_pointer_cast<Sprite>(Resources::Resolve(typeid(Sprite), Sprite::kExtension, data));
    else if (!(sprite = TryLoadSprite(data.AsText())))
        data.Fail(fmt::format("there is no sprite '{}'", data.AsText()));
}
