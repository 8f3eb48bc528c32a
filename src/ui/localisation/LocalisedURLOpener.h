#pragma once

#include "ui/localisation/UILocLabelBase.h"

/// Opens a link that differs by language: its row of the table holds the addresses.
class LocalisedURLOpener final : public UILocLabelBase {
public:
    std::string fallbackUrlToOpen;  ///< For a language whose cell is empty.

    static void Describe(Fields<LocalisedURLOpener>& fields);
    void OpenURL() const;

private:
    bool IsTextInitialised() const override { return true; }
    void Init() override {}
    void SetTextContent(const std::string& text, bool) override { urlToOpen = text; }
    std::string DefaultText() const override { return fallbackUrlToOpen; }

    std::string urlToOpen;
};
