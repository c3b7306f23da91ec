#pragma once
// The information lines a tile shows under an item's name.
#include "panes/list/columns/ValueFormat.h"
#include <functional>
#include <string>

namespace nv {

// Lines (CR LF between them) for the item: free and total space of drives,
// the comment of network servers, size and modified date of files; empty for
// folders and for an item index out of range. moreLines adds the third
// drive line ("Full %" or "Vol Serial").
// cellText(column index, item): the painter's cached display texts; by
// default the values are formatted on the spot.
using CellTextSource = std::function<std::wstring(int column, int item)>;
// With moreLines, photo files of browse, find and recycler lists add their
// picture lines when photoData is set (the setting "TilesLargeExtraPhotoData");
// pos: the item's display position when the caller knows it (-1: looked up).
std::wstring BuildTileInfo(const FormatContext& ctx, int item, bool moreLines, const CellTextSource& cellText = {},
                           bool photoData = false, int pos = -1);

// One photo value by its property name ("cameramodel", "focallength", "fstop",
// "exposuretime", "isospeed", "exposureprog", "exposurebias", "datetaken").
using PhotoValueSource = std::function<std::wstring(const std::wstring& member)>;
// The values of a picture file through the item property reader.
PhotoValueSource PhotoValuesOf(const std::wstring& path);
// The picture lines of a photo: camera; focal length, f-number, exposure
// time and ISO; exposure program and bias; "\u00A9 " and the date taken (as
// "yyyy-mm-dd hh:nn:ss" with isoDate, else in the list's date format).
// Empty values and lines are left out.
std::wstring GetPictureDate(const PhotoValueSource& values, bool isoDate, const DateOptions& dates);
// Photo files by extension (JPEG, raw formats, TIFF, Photoshop).
bool IsPhotoFile(const std::wstring& name);

}  // namespace nv
