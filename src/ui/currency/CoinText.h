#pragma once

#include "engine/scene/Component.h"

class Text;

/// Keeps a text equal to the shown coin balance.
class CoinText final : public Component {
public:
    Ref<Text> text;

    static void Describe(Fields<CoinText>& fields);
    static void UpdateAllCoinText();

    void OnActivated() override;
    void OnDeactivated() override;

private:
    void Refresh() const;

    static inline std::vector<Ref<CoinText>> instances;  ///< The active ones.
};
