/*
 * Reads from the canvas what a player would see, as texts, pictures and sprites, either on the
 * whole screen or below one object. The queries for one object share ShownElements, which keeps
 * the canvas's order, so their results can be compared as lists. They show the state of the moment
 * and run no frames.
 */
#include "support/Queries.h"

#include <gtest/gtest.h>

#include "engine/canvas/CanvasQueries.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/localization/Localization.h"

using namespace engine;

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const ShownText& text : ShownTexts()) texts.push_back(text.Content);
    return texts;
}

namespace {

// Climbs the parents, so an object lies within itself, and null lies within nothing.
bool IsWithin(const SceneObject* object, const SceneObject& ancestor) {
    for (; object; object = object->Parent()) {
        if (object == &ancestor) return true;
    }
    return false;
}

/// The elements on the screen within that object, from the back to the front.
std::vector<Element> ShownElements(const SceneObject& within) {
    std::vector<Element> elements = World::Get<CanvasSystem>().Elements();
    std::erase_if(elements, [&within](const Element& element) {
        return !element.IsVisible() || !IsWithin(element.Object, within);
    });
    return elements;
}

}  // namespace

std::vector<std::string> Texts(const SceneObject& within) {
    std::vector<std::string> texts;
    for (const Element& element : ShownElements(within)) {
        const auto* text = element.Object->Get<Text>();
        // An element may have no text, or an empty one, and neither is listed.
        if (text && text->CharacterCount() > 0) texts.push_back(WithoutTags(text->GetText()));
    }
    return texts;
}

void PrintTo(const ShownPicture& picture, std::ostream* out) {
    *out << picture.Sprite << " at " << picture.Alpha;
}

std::vector<ShownPicture> Pictures(const SceneObject& within) {
    std::vector<ShownPicture> pictures;
    for (const Element& element : ShownElements(within)) {
        if (const auto* image = dynamic_cast<const Image*>(element.Picture)) {
            // Multiplies the alpha inherited from the groups by the image's own: 0.5 of each shows
            // as 0.25.
            pictures.push_back({image->GetSprite(), element.Shade.A * image->Alpha()});
        }
    }
    return pictures;
}

std::vector<std::string> Sprites(const SceneObject& within) {
    std::vector<std::string> sprites;
    for (const ShownPicture& picture : Pictures(within)) sprites.push_back(picture.Sprite);
    return sprites;
}

void ExpectReadable() {
    // An expectation rather than an assertion, so one run names each text that fails.
    for (const ShownText& text : ShownTexts()) EXPECT_TRUE(text.Fits && text.Translated) << text.Content;
}

void ExpectReadableInEveryLanguage() {
    Localization& localization = Localization::Get();
    // A copy, since the language changes below. Failed expectations do not leave the loop, so the
    // player's choice is put back even then.
    const std::string chosen = localization.Language();
    for (const std::string& language : localization.Languages()) {
        localization.SetLanguage(language);
        // No frame runs after the switch, so the texts have to follow the language at once.
        ExpectReadable();
    }
    localization.SetLanguage(chosen);
}
