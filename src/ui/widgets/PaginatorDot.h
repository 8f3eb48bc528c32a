#pragma once

#include "engine/canvas/Text.h"

/// One dot of a row that shows which page is open.
class PaginatorDot final : public Component {
public:
    Ref<SceneObject> filledRoot;
    Ref<SceneObject> emptyRoot;
    Ref<Text> pageNo;

    static void Describe(Fields<PaginatorDot>& fields);

    void SetFilled(bool filled);
    /// Pages count from 0, and are shown from 1.
    void SetPageNo(int page) { pageNo->text = std::to_string(page + 1); }

    void OnCreated() override { SetFilled(false); }
};
