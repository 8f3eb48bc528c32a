/*
 * Converts Data values into the types that fields have, from plain numbers to vectors, curves,
 * enumerations, records and references to scene objects. The templates in the header choose an
 * overload by the field's type and call the functions in detail for work that needs no template. A
 * value of the wrong form ends in Data::Fail, so the message names the place where it was written.
 */
#include "engine/resources/Read.h"

#include "core/Strings.h"

namespace {

// A single number fills every component: 2 read as a Vec3 is (2, 2, 2). A list must have exactly
// as many numbers as the vector.
template <class Vector> void ReadVector(const Data& data, Vector& value) {
    if (data.IsNumber()) return void(value = Vector(data.AsFloat()));
    if (!data.IsList() || std::ssize(data.Items()) != Vector::length())
        data.Fail(fmt::format("expected {} numbers", Vector::length()));
    for (int i = 0; i < Vector::length(); ++i) value[i] = data.Items()[i].AsFloat();
}

// Straight lines come from setting both tangents that face a segment to its slope. For [0, 0], [2,
// 4], [3, 4] the first slope is 2, the outgoing tangent of the first key and the incoming one of
// the second; the next slope is 0. A key with four numbers keeps its own tangents, whatever its
// neighbours are.
std::vector<Curve::Key> ReadKeys(const Data& data) {
    std::vector<Curve::Key> keys;
    bool previousIsPlain = false;
    for (const Data& item : data.Items()) {
        const auto numbers = item.Items();
        if (numbers.size() != 2 && numbers.size() != 4) item.Fail("a key has two or four numbers");
        const bool isPlain = numbers.size() == 2;
        Curve::Key key{numbers[0].AsFloat(), numbers[1].AsFloat()};
        if (!isPlain) key.inTangent = numbers[2].AsFloat(), key.outTangent = numbers[3].AsFloat();
        if (!keys.empty()) {
            Curve::Key& previous = keys.back();
            // Equal times are refused too, as the slope below divides by the difference.
            if (key.time <= previous.time) item.Fail("keys must be in order of time");
            const float slope = (key.value - previous.value) / (key.time - previous.time);
            if (previousIsPlain) previous.outTangent = slope;
            if (isPlain) key.inTangent = slope;
        }
        keys.push_back(key);
        previousIsPlain = isPlain;
    }
    return keys;
}

int MemberValue(std::string_view name, std::span<const EnumMember> members, const std::type_info& type,
                const Data& at) {
    const auto found = std::ranges::find(members, name, &EnumMember::name);
    if (found == members.end()) at.Fail(fmt::format("{} has no member '{}'", PlainName(type), name));
    return found->value;
}

}  // namespace

void Read(const Data& data, bool& value, SceneObject*) { value = data.AsBool(); }
void Read(const Data& data, int& value, SceneObject*) { value = data.AsInt(); }
void Read(const Data& data, float& value, SceneObject*) { value = data.AsFloat(); }
void Read(const Data& data, std::string& value, SceneObject*) { value = data.AsText(); }
void Read(const Data& data, Data& value, SceneObject*) { value = data; }
void Read(const Data& data, Vec2& value, SceneObject*) { ReadVector(data, value); }
void Read(const Data& data, Vec3& value, SceneObject*) { ReadVector(data, value); }
void Read(const Data& data, Vec4& value, SceneObject*) { ReadVector(data, value); }
// One number is accepted here as well, and stands for all three angles.
void Read(const Data& data, Quat& value, SceneObject*) { value = FromEuler(ReadAs<Vec3>(data)); }

void Read(const Data& data, Color& value, SceneObject*) {
    const auto color = Color::Parse(data.AsText());
    if (!color) data.Fail(fmt::format("'{}' is not a colour", data.AsText()));
    value = *color;
}

void Read(const Data& data, Curve& value, SceneObject*) {
    if (data.IsNumber()) {
        value = Curve::Constant(data.AsFloat());
    } else if (data.IsMap()) {
        data.AllowOnly({"keys", "wrap"});
        // A map must have both `keys` and `wrap`, since operator[] fails on a missing one.
        value = {ReadKeys(data["keys"]), ReadAs<Curve::Wrap>(data["wrap"])};
    } else {
        value = {ReadKeys(data)};
    }
}

int detail::ReadEnum(const Data& data, std::span<const EnumMember> members, bool isFlags, const std::type_info& type) {
    // Flags may also be a single name. In a list their values are joined by OR, so members of 1
    // and 4 give 5, and an empty list gives 0.
    if (!isFlags || !data.IsList()) return MemberValue(data.AsText(), members, type, data);
    int flags = 0;
    for (const Data& item : data.Items()) flags |= MemberValue(item.AsText(), members, type, item);
    return flags;
}

int detail::ReadEnumKey(const Data& entry, std::span<const EnumMember> members, const std::type_info& type) {
    return MemberValue(entry.Key(), members, type, entry);
}

void detail::ReadRecord(const Data& data, const Type& type, void* record, SceneObject* owner) {
    // Only the fields named in the data are touched; the others keep the values the record already
    // had.
    for (const Data& entry : data.Entries()) type.ReadField(record, entry.Key(), entry, owner);
}

void detail::FailNoComponent(const Data& data, const std::type_info& type) {
    data.Fail(fmt::format("'{}' has no {}", data.AsText(), PlainName(type)));
}

SceneObject& ResolveReference(const Data& reference, SceneObject* owner) {
    if (!owner) reference.Fail("only a component can refer to a scene object");
    SceneObject* object = owner;
    bool isFirst = true;
    // Only the first step searches nearby. "Card/Title" looks for Card around the owner and then
    // for Title with FindChild, while "./Title" uses up the first step on the owner itself and so
    // searches from there with FindChild alone.
    for (const std::string_view step : Split(reference.AsText(), '/')) {
        if (step == "..")
            object = object->Parent();
        else if (step != ".")
            object = isFirst ? object->FindNearby(step) : object->FindChild(step);
        // Checked after each step, because the next one calls a method on the object, and going up
        // can run out of parents.
        if (!object)
            reference.Fail(fmt::format("there is no object '{}' near '{}'", reference.AsText(), owner->Path()));
        isFirst = false;
    }
    return *object;
}
