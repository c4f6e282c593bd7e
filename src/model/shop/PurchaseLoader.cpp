/*
 * Turns the shop's JSON into purchase configs and the sandbox store's JSON into a catalogue,
 * checking as it goes so that a mistake surfaces at loading rather than at a buy. ReadPurchases
 * walks the members, and ReadPurchase fills one config through ReadPrice, ReadLimits and
 * ReadContentGenerator. The store's products are an input, so they must be known before the shop
 * is read.
 */
#include "model/shop/PurchaseLoader.h"

#include "model/config/AssetNames.h"
#include "model/shop/content/ContentReader.h"

namespace model {

namespace {

void ReadPrice(const Json& json, PurchaseConfig& config, std::span<const SandboxProduct> products) {
    config.PriceType = json.Get<CountableItemId>("PriceType");
    if (config.PriceType == CountableItemId::RealMoney) {
        config.StoreProductId = json.Get<std::string>("StoreProductId");
        json["StoreProductId"].Check(std::ranges::count(products, config.StoreProductId, &SandboxProduct::Id) > 0,
                                     "the store has no such product");
    } else if (config.PriceType != CountableItemId::Ad) {
        // The result is dropped: the call only has to look the resource up.
        CountableItemFrom(json["PriceType"], EnumName(config.PriceType));
        config.Price = json.Get<float>("Price");
    }
    config.IsPriceOverloaded = json.Get("IsPriceOverloaded", false);
    // Presence decides, not the value: a PriceCoefficient of 0 still marks the price as rising.
    config.IsPriceRising = json.Has("PriceCoefficient");
    config.PriceCoefficient = json.Get("PriceCoefficient", config.PriceCoefficient);
    json.Check(config.Price >= 0 && config.PriceCoefficient >= 0, "a price must not be negative");
}

void ReadLimits(const Json& json, PurchaseConfig& config) {
    // A flag despite its name; DailyLimit holds the number.
    config.NPurchasePerDay = json.Has("DailyLimit");
    config.DailyLimit = json.Get("DailyLimit", config.DailyLimit);
    config.HasTimeBetweenPurchase = json.Has("TimeBetweenPurchase");
    config.TimeBetweenPurchase = json.Get("TimeBetweenPurchase", config.TimeBetweenPurchase);
    config.PurchaseLimit = json.Get("PurchaseLimit", config.PurchaseLimit);
    // The first two limits count once written, even as 0, but PurchaseLimit only above 0. A
    // DailyLimit of 0 sets this flag; a PurchaseLimit of 0 alone does not.
    config.HasPurchaseLimit = config.NPurchasePerDay || config.HasTimeBetweenPurchase || config.PurchaseLimit > 0;
}

PurchaseConfig ReadPurchase(const Json& json, const Json& sharedContents, std::span<const SandboxProduct> products) {
    json.AllowOnly({"AnalyticsKey", "Image", "ImageMini", "PriceType", "StoreProductId", "IsPriceOverloaded", "Price",
                    "PriceCoefficient", "DailyLimit", "TimeBetweenPurchase", "PurchaseLimit", "TimeBeforeWithdraw",
                    "NeedToRestoreInNewSession", "Content"});
    PurchaseConfig config;
    config.ID = EnumFrom<PurchaseId>(json, json.Key());
    json.Check(config.ID != PurchaseId::None, "None is not a purchase");
    config.UseIDAsAnalyticsKey = !json.Has("AnalyticsKey");
    config.AnalyticsKey = json.Get("AnalyticsKey", config.AnalyticsKey);
    config.Image = CheckedSprite(json, json.Get("Image", "shop/" + json.Key()));
    // Falls back on the Image settled above, which must therefore be read first.
    config.ImageMini = CheckedSprite(json, json.Get("ImageMini", config.Image));
    ReadPrice(json, config, products);
    ReadLimits(json, config);
    config.TimeBeforeWithdraw = json.Get("TimeBeforeWithdraw", config.TimeBeforeWithdraw);
    config.NeedToRestoreInNewSession = json.Get("NeedToRestoreInNewSession", false);

    const Json& written = json["Content"];
    // A string names an entry of the shared contents; anything else is the content itself. Find
    // yields null for an unknown name, so the check has to precede the dereference.
    const Json* content = written.IsString() ? sharedContents.Find(written.AsString()) : &written;
    written.Check(content, "there is no content of that name");
    config.ContentGenerator = ReadContentGenerator(*content);
    return config;
}

}  // namespace

PurchaseDataContainer ReadPurchases(const Json& json, std::span<const SandboxProduct> products) {
    json.AllowOnly({"Contents", "Purchases"});
    PurchaseDataContainer container;
    std::set<std::string> soldProducts;
    for (const Json& item : json["Purchases"].Members()) {
        const auto& config = container.PurchaseConfigs.emplace_back(ReadPurchase(item, json["Contents"], products));
        // Purchases for a video or a resource have an empty id and are passed over; for the rest,
        // insert reports false on a repeat.
        item.Check(config.StoreProductId.empty() || soldProducts.insert(config.StoreProductId).second,
                   "another purchase has this StoreProductId too");
    }
    return container;
}

SandboxCatalogue ReadSandboxCatalogue(const Json& json) {
    SandboxCatalogue catalogue;
    for (const Json& product : json.Members()) {
        product.AllowOnly({"Price", "Image"});
        // The key also gives the term: a product "gems" needs the term "Store_gems".
        catalogue.push_back({product.Key(), product.Get<std::string>("Price"),
                             CheckedTerm(product, "Store_" + product.Key()),
                             CheckedSprite(product, product.Get<std::string>("Image"))});
    }
    return catalogue;
}

}  // namespace model
