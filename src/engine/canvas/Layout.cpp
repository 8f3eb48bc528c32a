/*
 * Measures and places the children of a row, column or grid. Measuring and arranging share the
 * same helpers, Sizes and Extent for a stack and Shape and Extent for a grid, so that what a
 * layout asks for agrees with what it later fills. Each pass gathers its members afresh into a
 * Scratch on the stack, and arranging ends by telling every member which rectangle to occupy.
 */
#include "engine/canvas/Layout.h"

#include "engine/resources/Fields.h"

REGISTER_TYPE(Layout);
REGISTER_TYPE(Row);
REGISTER_TYPE(Column);
REGISTER_TYPE(Grid);

void Layout::Describe(Fields<Layout>& fields) {
    fields.Priority(kWidgetPriority);
    FIELDS(padding, align);
}

bool Layout::Arranges(const SceneObject& child) {
    const Area* area = child.IsActiveSelf() ? Area::Of(child) : nullptr;
    return area && !area->floating;
}

// The list lives in the scratch's memory, so it must not outlive it. Reserving at once matters
// because a monotonic buffer does not reuse what a growing vector gives up.
std::pmr::vector<Area*> Layout::Members(Scratch& scratch) const {
    std::pmr::vector<Area*> members(&scratch.memory);
    members.reserve(Owner().Children().size());
    for (const SceneObject* child : Owner().Children())
        if (Arranges(*child)) members.push_back(Area::Of(*child));
    return members;
}

void Stack::Describe(Fields<Stack>& fields) {
    fields.Inherit<Layout>();
    FIELDS(spacing);
}

/// Margins included.
std::pmr::vector<Vec2> Stack::Sizes(std::span<Area* const> members, Vec2 room, Scratch& scratch) const {
    const int axis = Axis();
    std::pmr::vector<Vec2> sizes(&scratch.memory);
    sizes.reserve(members.size());
    const auto sizeOf = [&](const Area& member, float share) {
        Vec2 offered = room - member.margin.Total();
        // Along the axis a member is offered only its share, and across it the whole room less its
        // margins.
        offered[axis] = share;
        return member.SizeIn(offered) + member.margin.Total();
    };
    // Everyone is first measured with a share of 0, which shows how much room is left over.
    for (const Area* member : members) sizes.push_back(sizeOf(*member, 0));

    const float spare = std::max(room[axis] - Extent(sizes)[axis], 0.0f);
    const auto stretchers = std::ranges::count_if(members, [&](const Area* member) { return member->Stretches(axis); });
    // With a room of 300, spacing 10, one member of 90 and two stretchers that first measured 0,
    // the extent is 110, the spare 190 and each share 95. The division is reached only when a
    // member stretches, so the count is not zero.
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i]->Stretches(axis)) sizes[i] = sizeOf(*members[i], spare / stretchers);
    return sizes;
}

Vec2 Stack::Extent(std::span<const Vec2> sizes) const {
    const int axis = Axis();
    Vec2 extent(0);
    for (const Vec2& size : sizes) {
        // Spacing goes before each member but the first, which is recognised by its address.
        extent[axis] += size[axis] + (&size == sizes.data() ? 0 : spacing);
        extent[1 - axis] = std::max(extent[1 - axis], size[1 - axis]);
    }
    return extent;
}

Vec2 Stack::ContentSize(float width) const {
    Scratch scratch;
    const std::pmr::vector<Area*> members = Members(scratch);
    // The width is what the members need when offered none, while the height is measured at the
    // width really given, since it may depend on it.
    const Vec2 narrowest = Extent(Sizes(members, Vec2(0), scratch));
    const Vec2 atWidth = Extent(Sizes(members, {width - padding.Total().x, 0}, scratch));
    return Vec2(narrowest.x, atWidth.y) + padding.Total();
}

void Stack::Arrange(const Rect& rect) const {
    const int axis = Axis();
    const Rect inner = padding.Inside(rect);
    Scratch scratch;
    const std::pmr::vector<Area*> members = Members(scratch);
    const std::pmr::vector<Vec2> sizes = Sizes(members, inner.Size(), scratch);
    const Vec2 extent = Extent(sizes), start = inner.min + (inner.Size() - extent) * align.min;

    float done = 0;
    for (size_t i = 0; i < members.size(); ++i) {
        Vec2 corner = inner.min + (inner.Size() - sizes[i]) * align.min;
        // Along the axis members follow one another. Y grows upwards, so a column counts down from
        // the top of its extent: heights 50 and 30 with spacing 10 start at 40 and 0.
        corner[axis] = start[axis] + (axis == 0 ? done : extent.y - done - sizes[i].y);
        members[i]->Occupy(members[i]->margin.Inside({corner, corner + sizes[i]}));
        done += sizes[i][axis] + spacing;
    }
}

void Grid::Describe(Fields<Grid>& fields) {
    fields.Inherit<Layout>();
    FIELDS(cell, spacing, columns, rows);
}

/// Columns and rows.
glm::ivec2 Grid::Shape(int count, float width) const {
    const auto divideUp = [&](int parts) { return (count + parts - 1) / parts; };
    // The last cell needs no spacing after it, hence the one added to the width: 320 with cells of
    // 100 and spacing 10 gives 330 / 110, so 3 columns.
    const int fitting = static_cast<int>((width + spacing.x) / std::max(cell.x + spacing.x, 1.0f));
    // Rows take precedence over columns, and columns over what fits. At least 1 keeps the
    // divisions by this number valid when there are no members.
    const int across = std::max(1, std::min(count, rows > 0 ? divideUp(rows) : columns > 0 ? columns : fitting));
    return {across, divideUp(across)};
}

Vec2 Grid::ContentSize(float width) const {
    Scratch scratch;
    return Extent(Shape(Members(scratch).size(), width - padding.Total().x)) + padding.Total();
}

void Grid::Arrange(const Rect& rect) const {
    const Rect inner = padding.Inside(rect);
    Scratch scratch;
    const std::pmr::vector<Area*> members = Members(scratch);
    const int count = members.size();
    const glm::ivec2 shape = Shape(count, inner.Size().x);

    for (int i = 0; i < count; ++i) {
        const int row = i / shape.x, inRow = std::min(shape.x, count - row * shape.x);
        // Each row is aligned by its own length, while the height is that of the whole grid: with
        // 7 members in 3 columns, the third row is placed as a row of one.
        const Vec2 start = inner.min + (inner.Size() - Extent({inRow, shape.y})) * align.min;
        const Vec2 corner = start + Vec2(i % shape.x, shape.y - 1 - row) * (cell + spacing);
        members[i]->Occupy({corner, corner + cell});
    }
}
