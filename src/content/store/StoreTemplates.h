#pragma once

namespace content {

/// The sandbox store's sheet.
void DefineStoreTemplates();

}  // namespace content
