#pragma once

#include "core/Color.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneObject.h"
#include "ui/localisation/LocIDs.h"

#include <optional>

class Template;
class UILocLabelBase;

/// Shows short texts for a moment, from a pool. It only places them: any motion is their template's own.
/// Its object fills the interface's canvas, whose coordinates count from the middle.
class TextCalloutManager final : public Component {
public:
    enum class CoordinatesType {
        UICamera_Canvas,   ///< The world position of something in the interface.
        UICamera_Screen,   ///< Canvas coordinates already.
        GameCamera_World,  ///< A place on the course.
    };

    /// Where, how long and how a text is shown. What is left out takes the manager's default.
    struct Presentation {
        CoordinatesType startSpace = CoordinatesType::UICamera_Screen;
        std::optional<Vec3> start;
        CoordinatesType targetSpace = CoordinatesType::UICamera_Screen;
        std::optional<Vec3> end;
        std::optional<float> displayTime;  ///< Seconds; 0 shows nothing.
        std::optional<Vec3> textScale;
        std::optional<Color> colour;
    };

    struct CalloutData {
        Ref<SceneObject> object;
        Ref<UILocLabelBase> localisationHandler;  ///< On the object or below it.
        float currentDisplayTime = 0;
        float endDisplayTime = 0;
        Vec3 startPos{0}, endPos{0};  ///< Canvas coordinates.

        bool IsActive() const { return currentDisplayTime < endDisplayTime; }
    };

    static inline Ref<TextCalloutManager> instance;

    AssetRef<Template> textObjTemplate;
    float defaultDisplayTime = 1;
    float defaultVerticalEndPos = 829;
    Vec3 defaultTextScale{0.2f};
    Color defaultTextColour;
    std::vector<CalloutData> calloutsPool;

    static void Describe(Fields<TextCalloutManager>& fields);

    void Spawn(LocIDs text, const std::vector<std::string>& substitutes, const Presentation& presentation);
    void Spawn(std::string text, const Presentation& presentation);
    /// Ends every text that is showing, as if its time were up: the race's texts have no place on the screens after it.
    void EndAll();
    static Vec3 ConvertCoordinatesToScreen(CoordinatesType type, Vec3 position);

    void OnCreated() override { instance = this; }
    void Tick() override;

private:
    CalloutData& SetupCallout(const Presentation& presentation);
    CalloutData& GetOrCreateFreeCallout();
};
