#pragma once
// The further settings sections exchanged right after [Settings], in file
// order: [CustomCopy1], [FileInfoTips], [Thumbs]. ([Undo], [FileView] and
// [Report] follow them in the file.)
#include "settings/keys/SettingRow.h"
#include <span>

namespace nv {

std::span<const SettingRow> CustomCopyRows();
std::span<const SettingRow> FileInfoTipsRows();
std::span<const SettingRow> ThumbsRows();

}  // namespace nv
