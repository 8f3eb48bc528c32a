/*
 * Shows a text by taking an idle callout from the pool, or placing a new one, and setting its
 * position, scale, colour and time. Both Spawn overloads go through SetupCallout first and then
 * write their text to the label it returns. Tick adds up the time of the callouts that are showing
 * and switches an object off once its time is reached, which also frees its entry for the next
 * Spawn.
 */
#include "progression/callouts/TextCalloutManager.h"

#include "engine/canvas/Canvas.h"
#include "engine/render/Camera.h"
#include "engine/resources/Fields.h"
#include "engine/resources/Template.h"
#include "race/camera/GameCamera.h"
#include "ui/localisation/UILocLabelBase.h"
#include "ui/panels/UIManager.h"

REGISTER_TYPE(TextCalloutManager);

void TextCalloutManager::Describe(Fields<TextCalloutManager>& fields) {
    FIELDS(textObjTemplate, defaultDisplayTime, defaultVerticalEndPos, defaultTextScale, defaultTextColour);
}

void TextCalloutManager::Spawn(LocIDs text, const std::vector<std::string>& substitutes,
                               const Presentation& presentation) {
    if (presentation.displayTime == 0) return;
    SetupCallout(presentation).localisationHandler->SetCSVLineNo(text, substitutes);
}

void TextCalloutManager::Spawn(std::string text, const Presentation& presentation) {
    if (presentation.displayTime == 0) return;
    UILocLabelBase& label = *SetupCallout(presentation).localisationHandler;
    // The label may have been used before, so leftover substitutes are dropped before the plain
    // text goes in.
    label.substituteStrings.clear();
    label.SetTextDirectly(std::move(text));
}

TextCalloutManager::CalloutData& TextCalloutManager::SetupCallout(const Presentation& presentation) {
    const auto& [startSpace, start, targetSpace, end, displayTime, textScale, colour] = presentation;
    CalloutData& callout = GetOrCreateFreeCallout();
    callout.startPos = start ? ConvertCoordinatesToScreen(startSpace, *start) : Vec3(0);
    // Needs startPos to be set already: without an end, only the height changes, so a start of
    // (100, 50, 0) ends at (100, 829, 0) by default.
    callout.endPos = end ? ConvertCoordinatesToScreen(targetSpace, *end)
                         : Vec3(callout.startPos.x, defaultVerticalEndPos, callout.startPos.z);
    callout.currentDisplayTime = 0;
    callout.endDisplayTime = displayTime.value_or(defaultDisplayTime);

    callout.object->SetActive(true);
    callout.object->SetLocalPosition(callout.startPos);
    callout.object->SetLocalScale(textScale.value_or(defaultTextScale));
    callout.localisationHandler->SetTextColour(colour.value_or(defaultTextColour));
    return callout;
}

TextCalloutManager::CalloutData& TextCalloutManager::GetOrCreateFreeCallout() {
    const auto free = std::ranges::find(calloutsPool, false, &CalloutData::IsActive);
    if (free != calloutsPool.end()) return *free;
    SceneObject& object = textObjTemplate->Place(&Owner());
    // Growing the vector can move its entries, so a CalloutData reference holds only until the
    // next call.
    return calloutsPool.emplace_back(object, object.FindInChildren<UILocLabelBase>());
}

Vec3 TextCalloutManager::ConvertCoordinatesToScreen(CoordinatesType type, Vec3 position) {
    if (type == CoordinatesType::UICamera_Screen) return position;
    const UIManager& ui = *UIManager::instance;
    const Camera& camera = type == CoordinatesType::GameCamera_World ? *GameCamera::instance->camera : *ui.cameraUI;
    // Viewport positions run from 0 to 1: 0.75 across a canvas 1000 wide gives 0.25 * 1000 = 250
    // right of the middle.
    const Vec2 fromMiddle = Vec2(camera.WorldToViewport(position)) - 0.5f;
    return {fromMiddle * ui.canvas->Size(), ui.canvas->Owner().Position().z};
}

void TextCalloutManager::EndAll() {
    for (CalloutData& callout : calloutsPool) {
        // Makes IsActive false, so the entry is free again and Tick passes it by.
        callout.currentDisplayTime = callout.endDisplayTime;
        callout.object->SetActive(false);
    }
}

void TextCalloutManager::Tick() {
    for (CalloutData& callout : calloutsPool) {
        if (!callout.IsActive()) continue;
        callout.currentDisplayTime += Time::Delta();
        // True only on the tick that crosses the end, as 0.98 + 0.03 does for a time of 1.
        if (!callout.IsActive()) callout.object->SetActive(false);
    }
}
