/*
 * Reads the popup's two links from the consent settings and formats the version of the terms,
 * which is GDPR:0.0.1 with the default indices.
 */
#include "services/consent/GdprConfig.h"

#include "engine/data/Json.h"

namespace services {

GdprConstants GdprConstants::Load() {
    const Json json = Json::LoadAsset("config/consent.json");
    json.AllowOnly({"TermsOfUseLink", "PrivacyPolicyLink"});
    return {json.Get<std::string>("TermsOfUseLink"), json.Get<std::string>("PrivacyPolicyLink")};
}

std::string GdprConfig::GetVersion() const {
    return fmt::format("GDPR:{}.{}.{}", GlobalVersionIndex, GlobalMajorIndex, GlobalMinorIndex);
}

}  // namespace services
