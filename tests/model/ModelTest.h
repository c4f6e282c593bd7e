/*
 * Gives model tests short access to the launched game's services and to its save files on disk.
 * Reads decrypt and parse the current file, so they show what has really been written and not what
 * is in memory. Writes encrypt a hand-made JSON text, and take effect at the next launch.
 */
#pragma once

#include "engine/core/Time.h"
#include "kit/data/DataTool.h"
#include "model/counters/CountService.h"
#include "model/equipment/EquipmentService.h"
#include "model/shop/PurchaseController.h"
#include "support/GameTest.h"

namespace model {

/// The game's own data services, with a view of their files.
class ModelTest : public app::GameTest {
protected:
    EquipmentService& Inventory() const { return Resolve<EquipmentService>(); }
    PurchaseController& Shop() const { return Resolve<PurchaseController>(); }

    void GiveEverything(float amount) const {
        for (CountableItem& item : Resolve<CountService>().CountableItems()) {
            if (item.IsResultingItem()) item.Append(amount);
        }
    }

    /// What a start right now would find.
    static Json ReadSave(const std::string& model) {
        const DataTool tool;
        // A missing file makes value() throw, so the test fails there instead of reading an empty
        // save.
        return Json::Parse(tool.Security.Decrypt(ReadFile(tool.PathOf(model)).value()));
    }

    static void WriteSave(const std::string& model, std::string json) {
        const DataTool tool;
        WriteFileAtomically(tool.PathOf(model), tool.Security.Encrypt(std::move(json)));
    }

    static float SavedBalance(CountableItemId id) {
        // The balance is not stored: it is the total received less the total spent, as 30 received
        // and 28 spent give 2. An item without a record counts as 0.
        const Json save = ReadSave("CountServiceModel");
        for (const Json& item : save["ItemModels"].Items()) {
            if (item.Get<int>("Id") == static_cast<int>(id)) {
                return item.Get<float>("TotalReceived") - item.Get<float>("TotalSpent");
            }
        }
        return 0;
    }
};

}  // namespace model
