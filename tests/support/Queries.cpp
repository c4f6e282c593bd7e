#include "support/Queries.h"

#include <gtest/gtest.h>

#include "engine/canvas/CanvasQueries.h"
#include "engine/localization/Localization.h"

using namespace engine;

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (const ShownText& text : ShownTexts()) texts.push_back(text.Content);
    return texts;
}

void ExpectReadable() {
    for (const ShownText& text : ShownTexts()) EXPECT_TRUE(text.Fits && text.Translated) << text.Content;
}

void ExpectReadableInEveryLanguage() {
    Localization& localization = Localization::Get();
    const std::string chosen = localization.Language();
    for (const std::string& language : localization.Languages()) {
        localization.SetLanguage(language);
        ExpectReadable();
    }
    localization.SetLanguage(chosen);
}
