/*
 * Loads the texts of all languages at construction, chooses a language and looks texts up by key.
 * The constructor fills the table, has CheckComplete compare the languages and only then chooses.
 * The current language is always a key of the table, which lets the lookups use `at`. Translate
 * records the keys it could not find, and ContainsMissingTerm searches a text for them.
 */
#include "engine/localization/Localization.h"

#include "engine/core/Log.h"
#include "engine/data/Files.h"
#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"

namespace engine {

namespace {
const std::string DefaultLanguage = "en";
constexpr std::string_view PreferenceKey = "Language";
}  // namespace

Localization::Localization() : _language(DefaultLanguage) {
    // Creates the entry even if no file fills it, so that the default language can be looked up.
    _terms[DefaultLanguage];
    for (const std::string& name : ListAssets("locales", ".json")) {
        // The part before the first slash is the language: "en/menu" adds its terms to "en", next
        // to those of other files.
        Terms& terms = _terms[name.substr(0, name.find('/'))];
        const Json file = Json::LoadAsset("locales/" + name + ".json");
        for (const Json& term : file.Members()) {
            term.Check(terms.emplace(term.Key(), term.AsString()).second, "another file has this key too");
        }
    }
    CheckComplete();
    // The later match wins, so a stored preference overrides the system's language.
    for (const std::string& language : {Device::Get().SystemLanguage, Preferences::Get().GetString(PreferenceKey)}) {
        if (_terms.contains(language)) _language = language;
    }
}

std::vector<std::string> Localization::Languages() const {
    std::vector<std::string> languages;
    for (const auto& [language, terms] : _terms) languages.push_back(language);
    return languages;
}

void Localization::SetLanguage(std::string_view language) {
    if (!_terms.contains(language)) return;
    Preferences::Get().SetString(PreferenceKey, language);
    // The exchange returns the old language, so listeners are called only on a real change and
    // already find the new one.
    if (std::exchange(_language, language) != language) LanguageChanged.Raise();
}

bool Localization::HasTerm(std::string_view key) const {
    return _terms.at(_language).contains(key);
}

std::string Localization::Translate(std::string_view key, const std::vector<std::string>& arguments) {
    const Terms& terms = _terms.at(_language);
    const auto found = terms.find(key);
    if (found == terms.end()) {
        // Only the first miss of a key gets past emplace, which keeps a text translated every
        // frame from flooding the log.
        if (!key.empty() && _missing.emplace(key).second) Log::Warning("There is no text for '{}'", key);
        return std::string(key);
    }

    std::string text = found->second;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string slot = fmt::format("{{{}}}", i);
        // Searching on behind the inserted text keeps an argument that itself contains its slot
        // from being replaced endlessly.
        for (size_t at = text.find(slot); at != text.npos; at = text.find(slot, at + arguments[i].size())) {
            text.replace(at, slot.size(), arguments[i]);
        }
    }
    return text;
}

bool Localization::ContainsMissingTerm(std::string_view text) const {
    return std::ranges::any_of(_missing, [text](const std::string& key) { return text.find(key) != text.npos; });
}

void Localization::CheckComplete() const {
    for (const auto& [source, sourceTerms] : _terms) {
        for (const auto& [language, terms] : _terms) {
            for (const auto& [key, text] : sourceTerms) {
                if (terms.contains(key)) continue;
                throw JsonError(
                    fmt::format("assets/locales/{}: {}: missing, though '{}' has it", language, key, source));
            }
        }
    }
}

}  // namespace engine
