#pragma once
// The setting variables of [CustomCopy1] (options of the program's own copy
// and move), [FileInfoTips] (info tips and the hover box) and [Thumbs]
// (thumbnails): one global per key, named like its key, in a namespace per
// section; a few keys bind to array elements.
#include <cstdint>
#include <string>

namespace nv {

namespace customcopy {  // [CustomCopy1]
extern std::int16_t OnNameCollision, OnNameCollisionAsk, ContentCheck, OnFailure, OnFailureAsk,
    OnScarceSpace, RenameFoldersOnCollision, AskBeforeMergingFolders, AskOnReadonly, RemoveReadonly,
    PreserveItemDates, ShowProgress, KeepProgressOpen, Logging, LogToDefaultLocation, PopStats,
    SkipJunctions, SafeOverwrite, Verify, SkipVerificationOnHDs;
extern std::wstring Log;
}  // namespace customcopy

namespace infotips {  // [FileInfoTips]
extern std::int16_t FileInfoTipNetwork, FileInfoTipExe, FileInfoTipAudio, InplaceTips,
    InfoTipInvertOnCTRL, ShowHoverBox;
extern std::wstring InfoTipVisList, InfoTipVisListExtra, HoverBoxSkipExt;
extern std::int32_t InfoTipDelayInitial, InfoTipVisibleTime, HoverBoxImageSize;
extern std::int16_t ShowInfoTipPanes[2];
extern std::int16_t ShowInfoTipSources[3];
extern std::int16_t TipHoverIcon[2];
extern std::int16_t TipHoverCaption[2];
extern std::int16_t TipHoldShift[2];
extern std::int16_t ShowHoverBoxTypes[12];
extern std::int16_t ShowHoverBoxPlaces[9];
extern std::int16_t HoverBoxOnItems[2];
extern std::int16_t HoverBoxOptions[15];
}  // namespace infotips

namespace thumbs {  // [Thumbs]
extern std::wstring ThumbSizes, CacheDir, FolderThumbsCustomExtensions, NoThumb, Thumbs64Ext,
    ThumbsExtraExtensions, ThumbsSourceMapFile;
extern std::int32_t ColumnWidthMin, SymbolCaptionLines, Padding, Style, clrThumbsBack,
    ThumbsQuality, TilesSmallSize, TilesLargeSize;
extern std::int16_t Cache, CacheReadOnly, CacheFind, CacheRemovable, CacheLocal, CreateAllAtOnce,
    CachePathResolveFromCurrent, FolderThumbs, ThumbsAutoRotate, ThumbsGrid, ShowFilmStripOverlay,
    ShowIcon, UseClrThumbsBack, ThumbsShell, ThumbsRAWfiles, ThumbsMDBU, ThumbsMDBUm, ThumbsMDBUr,
    ThumbsMDBUrStayUp, ThumbsVAlign, ThumbsZoomToFill, ThumbsZoomToFit, ThumbsOnTiles,
    TilesLargeExtraPhotoData, ThumbsInjectDeep;
extern double MaxFileSize;
extern std::int32_t ThumbDims[6];
extern std::int32_t ThumbMaxArea[2];
extern std::int16_t FolderThumbsSources[4];
extern std::int32_t FolderThumbsColors[4];
extern std::int16_t ShowPicSizeFor[2];
extern std::int16_t ThumbCaptions[2];
extern std::wstring ThumbsOverlay[2];
extern std::int16_t ThumbsMDBUrFit[2];
extern std::int16_t ThumbsFlags[4];
}  // namespace thumbs

}  // namespace nv
