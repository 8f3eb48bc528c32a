/*
 * Turns one entry of a model's description into a Part, and a Part into the faces of a Shell.
 * Reading goes down the tree: the constructor checks the keys, reads inner parts once for each
 * colour, and enters bones in the Rig that the whole model shares. Building comes back up: Build
 * makes a shell for each colour, copies it to the placements and adds mirror images, and the
 * enclosing part then works on the result as its own bare shape. Build changes neither parts nor
 * rig, so it can run again at another tolerance.
 */
#include "engine/render/model/Part.h"

#include "engine/render/ReadIfThere.h"
#include "engine/render/model/Contour.h"
#include "engine/render/model/Cutting.h"

namespace Modelling {

namespace {

constexpr std::string_view kPartKeys =
    "shapes use color colors gloss glow paint texture at turn scale repeat ring mirror detail grow within";
constexpr std::string_view kRootKeys = "material castsShadow takesShadows";
// Markings may ask for their variant's bare shell. It is built at this tolerance whatever the
// level of detail, so that what they get does not change with the level.
constexpr float kReferenceTolerance = 0.004f;

/// Each of the first, moved by each of the second.
std::vector<Mat4> Combined(std::span<const Mat4> placements, std::span<const Mat4> moves) {
    std::vector<Mat4> all;
    // The moves are the outer loop, so all the placements under the first move are listed before
    // those under the second. Build deals out the colours by place in this list.
    for (const Mat4& move : moves)
        for (const Mat4& placement : placements) all.push_back(move * placement);
    return all;
}

int ReadCount(const Data& data) {
    if (data.AsInt() < 1) data.Fail("a count must be at least 1");
    return data.AsInt();
}

std::vector<Mat4> ReadRepeat(const Data& data) {
    AllowKeys(data, {"count step turn scale"});
    const Mat4 step =
        Compose(ReadOr(data, "step", Vec3(0)), ReadOr(data, "turn", kNoRotation), ReadOr(data, "scale", Vec3(1)));
    std::vector<Mat4> moves{Mat4(1)};
    // Each move builds on the one before, so turns and scales accumulate: a count of 3 gives no
    // move, `step`, and `step * step`.
    for (int i = ReadCount(data["count"]); i > 1; --i) moves.push_back(moves.back() * step);
    return moves;
}

std::vector<Mat4> ReadRing(const Data& data) {
    Vec3 axis = kUp;
    float arc = 360;
    if (data.IsMap()) {
        AllowKeys(data, {"count axis arc"});
        if (const Data* named = data.Find("axis")) axis = AxisVector(ReadAxis(*named));
        ReadIfThere(data, "arc", arc);
    }
    const int count = ReadCount(data.IsMap() ? data["count"] : data);
    // A full circle is divided by the count, so that the last copy does not land on the first: 4
    // stand at 0, 90, 180 and 270 degrees. A shorter arc has a copy at each end and is centred on
    // 0: 3 over 90 degrees stand at -45, 0 and 45. A single copy counts as whole, which avoids
    // dividing by 0.
    const bool isWhole = arc >= 360 || count == 1;
    std::vector<Mat4> moves;
    for (int i = 0; i < count; ++i)
        moves.push_back(
            glm::mat4_cast(AngleAxis(isWhole ? 360.0f * i / count : arc * i / (count - 1) - arc / 2, axis)));
    return moves;
}

void RequireOneBody(const Data& data) {
    int bodies = 0;
    for (const auto key :
         {"box", "sphere", "capsule", "cylinder", "cone", "torus", "lathe", "extrude", "tube", "shapes", "use"})
        bodies += data.Find(key) != nullptr;
    if (bodies != 1) data.Fail("expected one shape, or `shapes`, or `use`");
}

}  // namespace

Part::Part(const Data& data, const Style& inherited, Rig& rig, Role role) : deformation_(data), skinning_(data, rig) {
    AllowKeys(data, {kPartKeys, kSolidKeys, kOutlineKeys, Deformation::kKeys, Skinning::kKeys,
                     role == Role::Root ? kRootKeys : ""});
    RequireOneBody(data);
    solid_ = ReadSolid(data);
    detail_ = ReadOr(data, "detail", 1.0f) * deformation_.Fineness();
    if (detail_ <= 0) data.Fail("detail must be above 0");
    ReadIfThere(data, "grow", grow_);
    if (data.Find("within")) within_ = ReadWithin(data);

    Style style = inherited.With(data);
    if (const Data* colors = data.Find("color")) {
        // Inner parts inherit the pigment, so the body is read again for each colour.
        for (const Data& color : OneOrMany(*colors)) {
            style.finish.pigment = style.ReadPigment(color);
            variants_.push_back(ReadVariant(data, style, rig));
        }
    }
    // ReadMirrors and Build rely on there being at least one variant.
    if (variants_.empty()) variants_.push_back(ReadVariant(data, style, rig));

    if (const Data* texture = data.Find("texture")) {
        AllowKeys(*texture, {"on size"});
        texture_ = {Side::Read((*texture)["on"]), ReadOr(*texture, "size", Vec2(1))};
        style.traits->usesMaterial = true;
    }
    ReadPlacements(data);
    ReadMirrors(data, rig);
}

Part::Variant Part::ReadVariant(const Data& data, const Style& style, Rig& rig) const {
    Variant variant{style.finish};
    if (solid_) style.Record(style.finish);
    if (const Data* shapes = data.Find("shapes"))
        for (const Data& shape : shapes->Items()) variant.parts.emplace_back(shape, style, rig, Role::Inner);
    if (const Data* use = data.Find("use")) {
        const auto model = ReadAs<AssetRef<Model>>(*use);
        // A model sets its source at the end of ReadData, so one without a source is still being
        // read, and following it would never end.
        if (!model || model->Source().IsNothing()) use->Fail("a model cannot use itself");
        style.traits->used.insert(model);
        variant.parts.emplace_back(model->Source(), style, rig, Role::Root);
    }
    if (const Data* paint = data.Find("paint"))
        for (const Data& marking : OneOrMany(*paint)) variant.markings.push_back(ReadMarking(marking, style));
    return variant;
}

void Part::ReadPlacements(const Data& data) {
    std::vector<Vec3> positions{Vec3(0)};
    if (const Data* at = data.Find("at")) {
        // [1, 2, 3] is one position; [[1, 2, 3], [4, 5, 6]] is two.
        const bool isMany = at->IsList() && !at->Items().empty() && at->Items()[0].IsList();
        positions = isMany ? ReadAs<std::vector<Vec3>>(*at) : std::vector{ReadAs<Vec3>(*at)};
    }
    const Vec3 scale = ReadOr(data, "scale", Vec3(1));
    // Transform inverts the placement to turn normals, which a scale of 0 on any axis would make
    // impossible.
    if (scale.x * scale.y * scale.z == 0) data.Fail("a scale cannot be 0");
    for (const Vec3 position : positions)
        placements_.push_back(Compose(position, ReadOr(data, "turn", kNoRotation), scale));

    // The ring is made first and then repeated as a whole: 2 positions, a ring of 4 and a repeat
    // of 3 make 24 placements.
    if (const Data* ring = data.Find("ring")) placements_ = Combined(placements_, ReadRing(*ring));
    if (const Data* repeats = data.Find("repeat"))
        for (const Data& repeat : OneOrMany(*repeats)) placements_ = Combined(placements_, ReadRepeat(repeat));
}

void Part::ReadMirrors(const Data& data, Rig& rig) {
    chains_ = {skinning_.Chain()};
    // The variants differ only in colour, so the first one names the chains of them all.
    for (const Part& part : variants_[0].parts) chains_.insert(part.chains_.begin(), part.chains_.end());
    if (const Data* mirror = data.Find("mirror"))
        for (const Data& axis : OneOrMany(*mirror)) mirrorAxes_.push_back(ReadAxis(axis));
    if (std::ranges::count(mirrorAxes_, 0) == 0) return;
    // Only a mirror in x swaps left and right bones. The other side's chains are added now, while
    // the rig may still grow, and join `chains_` so that an enclosing part can mirror them in
    // turn.
    for (const int chain : chains_) mirroredChains_[chain] = rig.Mirrored(chain);
    for (const auto& [chain, mirrored] : mirroredChains_) chains_.insert(mirrored);
}

Shell Part::BuildBare(const Variant& variant, Quality quality) const {
    Shell shell;
    if (solid_) {
        shell = solid_(quality.tolerance);
        // A solid smaller than the permitted error is left out altogether.
        if (glm::length(BoundsOf(shell).Extents()) < quality.tolerance) return {};
        for (Face& face : shell) face.Apply(variant.finish);
    }
    for (const Part& part : variant.parts) std::ranges::move(part.Build(quality), std::back_inserter(shell));
    // Replaces what inner parts had set: this part's paint and texture go by its own space, before
    // its own deformation.
    for (Face& face : shell)
        for (ShellPoint& point : face.points) point.rest = point.position;
    return shell;
}

Shell Part::BuildVariant(const Variant& variant, Quality quality) const {
    Shell shell = BuildBare(variant, quality);
    if (texture_) {
        const auto& [side, size] = *texture_;
        for (Face& face : shell) {
            // Faces turned more than about 72 degrees from the chosen side get no texture. On the
            // others the part's origin falls in the middle: with a size of 2, -1 maps to 0 and 1
            // maps to 1.
            if (glm::dot(glm::normalize(face.RestNormal()), side.outward) < 0.3f) continue;
            for (ShellPoint& point : face.points)
                point.uv = {Vec2(glm::dot(point.rest, side.u), glm::dot(point.rest, side.v)) / size + 0.5f, 1};
        }
    }
    deformation_.Apply(shell, quality.tolerance);
    GrowAndTrim(shell);
    // Heights for the bones are taken where the first placement puts the part, and the other
    // copies share the result.
    skinning_.Apply(shell, placements_[0], quality.tolerance);
    if (quality.painted) {
        const MarkingContext context{quality.tolerance,
                                     [&] { return BuildBare(variant, {kReferenceTolerance, false}); }};
        for (const Marking& marking : variant.markings) marking(shell, context);
    }
    return shell;
}

void Part::GrowAndTrim(Shell& shell) const {
    // Growing comes first, so that the limits hold for the grown shape. Normals blended by a cut
    // can be shorter than 1, hence the normalising.
    if (grow_ != 0)
        for (Face& face : shell)
            for (ShellPoint& point : face.points) point.position += Normalized(point.normal) * grow_;
    if (!within_) return;
    const Bounds whole = BoundsOf(shell);
    for (const int axis : {0, 1, 2}) {
        if (whole.min[axis] < within_->min[axis]) Cut(shell, AxisVector(axis), within_->min[axis]);
        // An upper limit is a lower one in the opposite direction: x at most 2 is -x at least -2.
        if (whole.max[axis] > within_->max[axis]) Cut(shell, -AxisVector(axis), -within_->max[axis]);
    }
}

Shell Part::Build(Quality quality) const {
    const Mat4& first = placements_[0];
    // Placing the part magnifies its errors too, so the tolerance shrinks by the largest scale of
    // the first placement: 0.008 at scale 2 and detail 1 becomes 0.004 here.
    quality.tolerance /= detail_ * std::max({glm::length(first[0]), glm::length(first[1]), glm::length(first[2])});
    std::vector<Shell> built;
    for (const Variant& variant : variants_) built.push_back(BuildVariant(variant, quality));

    Shell shell;
    for (size_t i = 0; i < placements_.size(); ++i) {
        Shell& source = built[i % built.size()];
        // The last use of each shell moves it instead of copying: with 2 colours and 5 placements,
        // the first 3 copy and the last 2 move.
        Shell copy = i + built.size() < placements_.size() ? source : std::move(source);
        Transform(copy, placements_[i]);
        std::ranges::move(copy, std::back_inserter(shell));
    }
    AddMirrorImages(shell);
    return shell;
}

void Part::AddMirrorImages(Shell& shell) const {
    for (const int axis : mirrorAxes_) {
        // Takes in the images made for earlier axes, so two axes give four copies.
        Shell image = shell;
        Transform(image, Compose(Vec3(0), kNoRotation, 1.0f - 2.0f * AxisVector(axis)));
        if (axis == 0)
            for (Face& face : image)
                if (const auto other = mirroredChains_.find(face.chain); other != mirroredChains_.end())
                    face.chain = other->second;
        std::ranges::move(image, std::back_inserter(shell));
    }
}

}  // namespace Modelling
