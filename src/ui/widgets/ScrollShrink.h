#pragma once

#include "engine/canvas/ScrollView.h"

class Animator;

/// An item of a list that a ScrollShrink scales.
class ScrollShrinkItem final : public Component {
public:
    Ref<Animator> anim;  ///< When set, its float "Scale" is driven instead of the object's scale.
    Ref<Area> rectTransform;

    static void Describe(Fields<ScrollShrinkItem>& fields);

    void SetScale(float scale);
    void OnCreated() override { rectTransform = Area::Require(Owner()); }
};

/// Beside a scroll view: shrinks its items as they near its edges, and shows an arrow where there are more.
class ScrollShrink final : public Component {
public:
    using Directions = ScrollView::Direction;

    Directions direction = Directions::Horizontal;
    Ref<Animator> leftArrowAnim;  ///< Given the trigger "On" or "Off". Optional, as is the other.
    Ref<Animator> rightArrowAnim;
    float edgeShrinkProximity = 100;  ///< Canvas units.
    float minScale = 0;
    float maxScale = 1;

    static void Describe(Fields<ScrollShrink>& fields);

    /// Finds the items again.
    void Initialize();

    void OnCreated() override { Initialize(); }
    void OnActivated() override { Initialize(); }
    void Tick() override;

private:
    int Axis() const { return direction == Directions::Horizontal ? 0 : 1; }

    Ref<Area> content;
    Ref<Area> viewport;
    std::vector<Ref<ScrollShrinkItem>> scrollItems;
};

/// Beside a scroll view: while it moves fast, a touch stops it instead of pressing what happens to pass by.
class ScrollInteractableDisabler final : public Component {
public:
    float cutoffSpeed = 10;  ///< Canvas units a second.
    std::vector<Ref<CanvasGroup>> targetCanvasGroups;

    static void Describe(Fields<ScrollInteractableDisabler>& fields);

    void OnCreated() override { scrollView_ = Owner().Get<ScrollView>(); }
    void OnDeactivated() override { SetScrolling(false); }
    void Tick() override { SetScrolling(glm::length(scrollView_->velocity) > cutoffSpeed); }

private:
    void SetScrolling(bool scrolling);

    Ref<ScrollView> scrollView_;
    bool isScrolling = false;
};
