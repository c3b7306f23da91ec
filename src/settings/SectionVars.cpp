#include "settings/SectionVars.h"

namespace nv {

namespace customcopy {
std::int16_t OnNameCollision{}, OnNameCollisionAsk{}, ContentCheck{}, OnFailure{}, OnFailureAsk{},
    OnScarceSpace{}, RenameFoldersOnCollision{}, AskBeforeMergingFolders{}, AskOnReadonly{},
    RemoveReadonly{}, PreserveItemDates{}, ShowProgress{}, KeepProgressOpen{}, Logging{},
    LogToDefaultLocation{}, PopStats{}, SkipJunctions{}, SafeOverwrite{}, Verify{},
    SkipVerificationOnHDs{};
std::wstring Log{};
}  // namespace customcopy

namespace infotips {
std::int16_t FileInfoTipNetwork{}, FileInfoTipExe{}, FileInfoTipAudio{}, InplaceTips{},
    InfoTipInvertOnCTRL{}, ShowHoverBox{};
std::wstring InfoTipVisList{}, InfoTipVisListExtra{}, HoverBoxSkipExt{};
std::int32_t InfoTipDelayInitial{}, InfoTipVisibleTime{}, HoverBoxImageSize{};
std::int16_t ShowInfoTipPanes[2]{};
std::int16_t ShowInfoTipSources[3]{};
std::int16_t TipHoverIcon[2]{};
std::int16_t TipHoverCaption[2]{};
std::int16_t TipHoldShift[2]{};
std::int16_t ShowHoverBoxTypes[12]{};
std::int16_t ShowHoverBoxPlaces[9]{};
std::int16_t HoverBoxOnItems[2]{};
std::int16_t HoverBoxOptions[15]{};
}  // namespace infotips

namespace thumbs {
std::wstring ThumbSizes{}, CacheDir{}, FolderThumbsCustomExtensions{}, NoThumb{}, Thumbs64Ext{},
    ThumbsExtraExtensions{}, ThumbsSourceMapFile{};
std::int32_t ColumnWidthMin{}, SymbolCaptionLines{}, Padding{}, Style{}, clrThumbsBack{},
    ThumbsQuality{}, TilesSmallSize{}, TilesLargeSize{};
std::int16_t Cache{}, CacheReadOnly{}, CacheFind{}, CacheRemovable{}, CacheLocal{},
    CreateAllAtOnce{}, CachePathResolveFromCurrent{}, FolderThumbs{}, ThumbsAutoRotate{},
    ThumbsGrid{}, ShowFilmStripOverlay{}, ShowIcon{}, UseClrThumbsBack{}, ThumbsShell{},
    ThumbsRAWfiles{}, ThumbsMDBU{}, ThumbsMDBUm{}, ThumbsMDBUr{}, ThumbsMDBUrStayUp{},
    ThumbsVAlign{}, ThumbsZoomToFill{}, ThumbsZoomToFit{}, ThumbsOnTiles{},
    TilesLargeExtraPhotoData{}, ThumbsInjectDeep{};
double MaxFileSize{};
std::int32_t ThumbDims[6]{};
std::int32_t ThumbMaxArea[2]{};
std::int16_t FolderThumbsSources[4]{};
std::int32_t FolderThumbsColors[4]{};
std::int16_t ShowPicSizeFor[2]{};
std::int16_t ThumbCaptions[2]{};
std::wstring ThumbsOverlay[2]{};
std::int16_t ThumbsMDBUrFit[2]{};
std::int16_t ThumbsFlags[4]{};
}  // namespace thumbs

}  // namespace nv
