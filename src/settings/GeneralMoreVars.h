#pragma once
// The setting variables of the [General] keys that follow "CatalogPerm":
// active pane and toolbar, colours and dark mode, naming and terms, dialog
// positions, flat view and filters, viewer and script dialogs, 64-bit
// companions. One global per key, named like its key; a few keys bind to
// array elements or to the fields of a window rectangle. Keys whose setting
// already lives with its feature (the title template, "Darkmode", the help
// file, the active pane) are bound there instead.
#include <cstdint>
#include <string>

namespace nv::general {

// A window rectangle kept as one record: left, top, width, height.
struct WindowRect4 {
  std::int32_t left = 0, top = 0, width = 0, height = 0;
};
extern WindowRect4 KIPRect;   // kept with file-operation jobs
extern WindowRect4 StepRect;  // the script step dialog

extern std::int32_t SelSpecLeft, SelSpecTop, SelSpecWidth, SelSpecHeight, SelSpecLastCmd,
    SelSpecContentCheck, ToolbarCaptionLines, ToolbarStyle, ToolbarSepFac, ToolbarKeepOff,
    AddressBarWidth, clrMarkedText, clrMarkedTextWindow, clrLineNumText, clrLineNumBack,
    clrSelFocusText, clrSelFocusBack, clrSelNoFocusText, clrSelNoFocusBack, clrTreePathTracking,
    clrRecentLocationPins, clrTreeLocked, clrSelectionBox, clrPreviewPane, Darkness, DarkContrast,
    TSBTransparency, SelectionStyle, DroppedMessageFilenameMaxLength, DropDelay,
    LoadLanguageAfterDownload, RPLeft, RPTop, RPWidth, RPHeight, LMLeft, LMTop, LMWidth, LMHeight,
    LMIndexPrev, ALLeft, ALTop, ALWidth, ALHeight, CCWidth, CCHeight, SVLeft, SVTop, SVWidth,
    SVHeight, BJDLeft, BJDTop, BJDWidth, BJDHeight, PDLeft, PDTop, ProgressOffset, FlatViewType,
    FlatLevelIndentWidth, LiveFilterDelay, LiveFilterBoxWidth, QFVLeft, QFVTop, QFVWidth,
    QFVWidthHex, QFVHeight, HRLeft, HRTop, HRWidth, HRHeight, RecLocMenuMax, TagsListLeft,
    TagsListTop, TagsListWidth, TagsListHeight, CKSCategoryLast, CKSCommandLast, CKSCommandTopLast,
    UDCCategoryLast, UDCCommandLast, UDCCommandTopLast, ScriptTryLeft, ScriptTryTop, ScriptTryWidth,
    ScriptTryHeight;
extern std::int16_t SelSpecOnBothPanes, SelSpecIgnoreExtensions, SelSpecHonorRelativePaths,
    SyncBrowseAutoCreatesFolders, SyncBrowseAutoSelectMatches, ToolbarCountButtonSets,
    ToolbarIndexButtonSet, ToolbarLarge, ToolbarCaptions, ToolbarPushEffect, ToolbarScrolls,
    ToolbarWraps, GoToRecentPathOnDrive, UseClrSelFocus, DarkAdaptive, UseClrSelNoFocus,
    StatusBar3UseTemplate, FlatPersistAcrossFolders, FlatToggleOnSame, FlatAutoRefresh,
    FlatLevelIndent, FlatTreeLikeSort, FlatFoldersPassAllFilters, FlatMBVShowTopFolders,
    FlatInheritColumns, VFApplyToFilesOnly, VFPersistAcrossFolders, VFToggleOnSame,
    VFMatchAtBeginning, VFMatchCase, VFIgnoreDiacritics, VFSpaceIsAnd, VFMultiColumnMatching,
    VFExtendedPatternMatching, VFFilterWarning, VFFilterWarningInTabs, VFAllowSinglePipeOR,
    VFAllowMasterInvertOldWay, TypeStatsSort, LiveFilterHighlight, LiveFilterAutoSelectFirst,
    LiveFilterPersist, LiveFilterNavigationKeys, LiveFilterExtendedPatternMatching,
    LiveFilterHideOnEsc, LiveFilterResetOnEsc, LiveFilterNoFast, LiveFilterSpaceIsAnd,
    LiveFilterUseVFmru, SearchResultsTab, CheatSheetIncludeCommandIDs, StepScripts, RealSystem32,
    ContextMenu64, ContextMenuOverlong, Contents64, ContentsFallback, Preview64, PreviewFallback,
    Preview64SkipVersionCheck, PreviewEarlyFactory, Open64, ShellDrag, AllowMultiLocShellMenu,
    NoShellOpen, NoAutoScaling;
extern std::wstring ToolbarBackColor, ToolbarLFBAvailable, ToolbarLFBCurrent, InterfaceColors,
    PostfixNum, PostfixDate, DroppedMessageFormat, DroppedMessageReplChar, LowAsciiReplacementChar,
    ImageFromClipFormat, ReadOnlyBar, StatusBar3OnFile, WordBreakers, TermSearchResults,
    TermRecycleBin, TermNetwork, UnitBytes, DateTimeSeparator, CustomColorsList, MoveTo, CopyTo,
    BackupTo, MultipleRenameDefault, RegExpRenameSep, RenamePreviewZebraColor, RenamePreviewColorOK,
    RenamePreviewColorWarn, VFGlobal, VFGlobalLast, SelFilter, LiveFilterBoxes, LiveFilterBooleanOR,
    OpenWithArguments, RunScript, PreviewDocsFocusStealFixExt;
extern bool EditClipWrap, PowerFiltersVirgin, GlobalPowerFiltersVirgin, ColorFiltersInstantVirgin,
    QFVWrap, ScriptTryWrap;
extern std::int16_t DarkModeOptions[3];
extern std::int16_t DroppedMessageFlags[2];
extern std::wstring TitleCaseExceptions[2];
extern std::wstring ToolbarButtonSets[4];
extern std::int16_t ToolbarFlags[4];

}  // namespace nv::general
