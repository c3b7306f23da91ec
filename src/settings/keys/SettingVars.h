#pragma once
// The setting variables of the [Settings] section: one global per key,
// named like its key, and the setting arrays whose elements are bound to
// keys one by one. Integer settings are 16-bit (truth values among them
// hold -1/0); Boolean settings are real truth values. The settings table
// (SettingsKeys.h) loads and saves them; everyone else reads them here.
#include "settings/keys/SettingRow.h"
#include <cstdint>
#include <string>

namespace nv::settings {


// Dialog tabs and configuration window position
extern std::int32_t LastTabs[2];
extern std::int32_t LastFileTypes;
extern std::int32_t ConfigLeft;
extern std::int32_t ConfigTop;

// Items shown in tree and list
extern std::int16_t ShowSpecFolderOptions[11];
extern std::int16_t ShowDriveTypeOptions[2];
extern std::int16_t ShowHiddenDrives;
extern std::int16_t ShowHiddenItems;
extern std::int16_t ShowSystemItems;
extern std::int16_t HideProtectedOperatingSystemFiles;
extern std::int16_t ShowJunctions;
extern std::int16_t ShowPortableDevices;
extern std::int16_t HideFoldersInList;

// Drive and special-folder menus, junctions
extern std::int16_t PopupAvailableDrivesOnly;
extern std::int16_t PopupVisibleSpecFoldersOnly;
extern std::int16_t ResolveNestedJunctions;

// Ghost filter
extern std::int16_t GFHideItems;
extern std::wstring GFPatternList;
extern std::int16_t GFIgnoreDiacritics;

// Context menus and menu contents
extern std::int16_t CustomDnDMenu;
extern std::int16_t CustomItemsCtxMenu;
extern std::int32_t CustomItemsCtxMenuSelect;
extern std::int32_t CustomItemsCtxMenuTreeSelect;
extern std::int16_t CtxMenuDefaultOnly;
extern std::int16_t CtxMenuNativeOptions[2];
extern std::int16_t GoCommandsInContextMenu;
extern std::int16_t FindCommandsInContextMenu;
extern std::int16_t CellMenuCtrl;
extern std::int16_t CellMenuUseLocalizedTerms;
extern std::int16_t KSInMenu;
extern std::int16_t IDinMenu;

// Auto-complete and drop-down lists
extern std::int16_t AutoComplete;
extern std::int16_t AutoCompleteMatchFromBeginning;
extern std::int16_t AutoCompletePathABar;
extern std::int32_t AutoCompleteFilter;
extern std::int16_t AutoCompletePathLocation;
extern std::int16_t AutoCompleteOnUNC;
extern std::int16_t FindMatchCase;
extern std::int16_t FindMatchWholeWord;
extern std::int16_t MoveLastUsedToTop;
extern std::int16_t DCHoverSelect;
extern std::int16_t DCSelectionLite;
extern std::int16_t DCSelectAllOnFocusByKey;
extern std::int16_t DCSelectAllOnFocusByMouse;
extern std::int16_t DCSelectAllOnItemChange;
extern std::int16_t DCSelectMatchOnDropDown;
extern std::int16_t NoIconsInDropDowns;
extern std::int16_t AllowShellAutoComplete;

// Tree and list appearance
extern std::int32_t TreeExpansionIcon;
extern std::int32_t LargePlusMinus;
extern std::int32_t MainControlsBorderStyle;
extern std::int16_t ApplyBoxColorToList;
extern std::int16_t SetListStyleGlobally;
extern std::int32_t GridStyle;
extern std::int16_t GridSemiTransparent;
extern std::int16_t GridGroupByDisplay;
extern std::int16_t UnderlineSelectedRow;
extern std::int16_t TranslucentSelectionBox;

// Clipboard markers and clipboard
extern std::int16_t ClipboardMarkersOptions[2];
extern std::int32_t ClipboardMarkersIndent;
extern std::int32_t ClipboardMarkersLimit;
extern std::int16_t ClipboardPreserveAfterCutPaste;
extern std::int16_t ClipboardAddShid;
extern std::int32_t ClipboardSkipShidFrom;

// Focus rectangle, flat look and spacing
extern std::int32_t FocusRect;
extern std::int16_t FlatLook;
extern std::int32_t AirPixels;

// TPT and RLP options, list settings per tab
extern std::int32_t TPTWidth;
extern std::int16_t TPTMarkNodes;
extern std::int16_t TPTMatchWithCrumb;
extern std::int16_t RLPMatchWithTPT;
extern std::int32_t RLPCount;
extern std::int16_t RememberListSettingsPerTab;
extern std::int32_t RememberListSettingsPerTabApply;

// Renaming, new items and moving in the list
extern std::int16_t RenamePreselect;
extern std::int16_t RenameExcludeExt;
extern std::int16_t RenameHideExtFromBox;
extern std::int16_t FocusNoPreselect;
extern std::int16_t RenameSwapBaseOnly;
extern std::int16_t RenameShowLength;
extern std::int16_t ResortAfterRename;
extern std::int16_t SerialRenameByUpDown;
extern std::int16_t AllowMoveOnRename;
extern std::int16_t NewItemsToEnd;
extern std::int16_t AutoSelectAfterDeleteOrMove;
extern std::int16_t ListWrapAround;
extern std::int16_t RenameUseDialog;
extern std::int16_t RenameAutoReplaceInvalidChars;
extern std::int16_t RenameAllowLeadingSpaces;
extern std::int16_t RenameFolderSetArchiveBit;
extern std::int16_t RenameOverwriteNoConfirm;
extern std::int16_t RenamePreviewHideUnchanged;

// Opening overlong names and list display
extern std::int16_t OpenOverlongOptions[2];
extern std::int16_t NoDisplayBeforeSort;

// Previews and quick views
extern std::int16_t PreviewRenameSpecial;
extern std::int16_t PreviewPSDEmbeddedThumb;
extern std::int16_t PreviewBinariesAsTextIfNoneBetter;
extern std::int16_t PreviewShellIfNoneBetter;
extern std::int16_t PreviewCloseOnEsc;
extern std::int16_t QuickFileViewNonmodal;
extern std::int16_t OpenViewsUnfocused;

// Nuke options
extern std::int16_t NukeNoConfirm;
extern std::int16_t NukeNoRecycle;
extern std::int16_t NukeSkipLocked;
extern std::int16_t NukeWipe;

// Colour filters and spot colours
extern std::int16_t EnableColorFilters;
extern std::int16_t ApplyColorFilterList;
extern std::int16_t ApplyColorFilterTree;
extern std::int16_t ColorFilterIgnoreDiacritics;
extern std::int16_t ColorFilterOptions[7];
extern std::wstring SpotColorsList;

// Milliseconds in times
extern std::int16_t ShowMilliSeconds;
extern std::int32_t ShowMilliSecondsPrecision;
extern std::int16_t ShowMilliSecondsCropNulls;

// Sorting
extern std::int16_t SortFoldersApart;
extern std::int16_t SortMixedOnOptions[4];
extern std::int16_t KeepFoldersOnTop;
extern std::int16_t SortFoldersAscending;
extern std::int16_t SortFoldersAllowRandom;
extern std::int32_t SortNatural;
extern std::int16_t SortByBase;
extern std::int16_t SortSecondaryByExactDate;
extern std::int16_t SortSecondaryShowAlways;
extern std::int32_t SortArrowFat;
extern std::int16_t SortSecondarySRbyPath;
extern std::int16_t SortImplicitNameOrder;
extern std::wstring SortLeadingWordsToIgnore;
extern std::int32_t SortPCSOmax;
extern std::int32_t DefaultSortDesc;
extern std::int16_t KeepFocusedPosAfterSort;
extern std::int16_t ScrollToTopAfterSort;
extern std::int16_t SortHeadersInAllViews;
extern std::int16_t SortHeadersOffInDetailsToo;

// Type-ahead find
extern std::int16_t TAFEnabled;
extern std::int16_t TAFUsesSortedCol;
extern std::int16_t TAFMatchAnywhere;
extern std::int16_t TAFIgnoreDiacritics;
extern std::int16_t TAFHighLight;
extern std::int16_t TAFPasteAndFind;
extern std::int32_t TAFTimeout;
extern std::int16_t TAFAllowRepeatedChars;
extern std::wstring TAFLast;
extern std::int16_t TAFgoLFB;
extern std::int16_t TAFgoLFBSkipSpaces;
extern std::int16_t TAFSkipSingleSpaces;

// Hover highlight and tooltips
extern std::int16_t HighlightHoveredItems;
extern std::int32_t HighlightHoveredItemsProps;
extern std::int16_t ShowToolTips;
extern std::int16_t ShowVerbatimTooltips;
extern std::int32_t TooltipZoom;

// Mouse selection and opening
extern std::int16_t SingleClickToOpenOptions[3];
extern std::int16_t PointToSelectOptions[2];
extern std::int16_t ListFullNameSelect;
extern std::int16_t ListFullNameSelectLeftClick;
extern std::int16_t SelectOldSchool;
extern std::int16_t EatAlienMouseDown;

// File times and details display
extern std::int16_t ZuluFileTimes;
extern std::int16_t ZuluNoSuffix;
extern std::int16_t LighterTextInDetails;
extern std::int16_t VerticalGridLines;
extern std::int16_t TruncateMiddle;
extern std::int16_t TruncatePathsBeginning;

// Column autosizing
extern std::int32_t AutosizeColumnsMaxWidth;
extern std::int32_t AutosizeColumnsMinWidth;
extern std::int32_t AutosizeColumnsMaxNumber;
extern std::int32_t AutosizeNameColumnRightMargin;
extern std::int32_t AutoSizeColumnsSkips;
extern std::int16_t AutoSizeSizeColumn;
extern std::int16_t AutoSizeIgnoreHeader;
extern std::int16_t ListAutoMaxNameColumn;
extern std::int32_t ListAutoMaxNameColumnMinWidth;
extern std::int32_t ListAutoMaxNameColumnMaxWidth;
extern std::int32_t ListAutoMaxNameColumnKeepEmpty;

// Tree expansion and synchronisation
extern std::int16_t SynchTreeToFind;
extern std::int16_t ExpandOnBrowse;
extern std::int16_t ExpandOnClick;
extern bool ExpandLinks;

// Mini Tree
extern std::int16_t MiniTree;
extern std::wstring MiniTreePathsFixed;
extern std::wstring MiniTreePaths;
extern std::wstring MiniTreePathsPrev;
extern std::int32_t MiniTreeHistoryDepth;
extern std::wstring MiniTreePathsFavorite;
extern std::int16_t MiniTreeOptions[4];

// Tree refresh, overlays, scrolling and optimisation
extern std::int16_t TreeRefreshSkipSlow;
extern std::int16_t TreeOverlayUnavailable;
extern std::int16_t TreeNoHoriScroll;
extern std::int16_t TreeExpandTargetFolder;
extern std::int16_t TreeExpandOnDragOver;
extern std::int16_t TreeScrollOptions[3];
extern std::int16_t AutoOptimizeTree;
extern std::int16_t AutoOptimizeTreeRadical;

// Maxi Tree and tree scroll positions
extern std::int16_t RestoreMaxiTree;
extern std::wstring MaxiTreePaths;
extern std::int32_t MiniTreeTopIndex;
extern std::int32_t MaxiTreeTopIndex;

// Subfolder checks and tree selection after changes
extern std::int16_t CheckSubfoldersExist;
extern std::int16_t CheckSubfoldersExistOnNetwork;
extern std::int16_t TreeShowLocalizedNames;
extern std::int16_t TreeSelectParentOfDeleted;
extern std::int16_t TreeSelectParentOfMoved;

// Tree section and folder row colours
extern std::wstring TreeSectionColors;
extern std::wstring FolderRowColors;

// Glider
extern std::wstring GliderBtns;
extern std::int32_t GliderOptions[7];
extern std::wstring GliderScript;

// Drag and drop
extern std::int16_t ShowDragStatusBox;
extern std::int16_t DisallowDraggingOptions[3];
extern std::int32_t DragOpIntraVolume;
extern std::int32_t DragOpCrossVolume;
extern std::int16_t SimpleDrag;
extern std::int16_t ConfirmDrop;

// Confirmations, portable devices and deleting
extern std::int16_t ConfirmFileOp;
extern std::int16_t ConfirmFileDelete;
extern std::int16_t PortableDevicesReadOnly;
extern std::int16_t PortableDevicesReadOnlyNoWarning;
extern std::int16_t PortableDevicesCopyByShell;
extern std::int16_t DeleteOnKeyUp;
extern std::int16_t DisallowDeleteByKeyTree;

// Caret, input, file names and touch screen mode
extern std::int16_t CaretPositioningLikeExplorer;
extern std::int16_t IMEspecialHandling;
extern std::int16_t SettingsWarnReadonly;
extern std::int16_t FilenamesCaseSensitive;
extern std::int16_t FileEnumNoLargeFetch;
extern std::int16_t TouchScreenMode;
extern std::int32_t TouchScreenModeProps;
extern double ToolbarZoomFactors[2];
extern std::int16_t DFCProtection;

// Status bar
extern std::int16_t StatusBarOptions[7];

// Dates, week start, age display, time stamps and attributes
extern std::int16_t BlankDatesBefore1980;
extern std::int16_t SundayFirst;
extern std::int32_t DPFirstDayOfWeek;
extern std::int16_t MindScrollLock;
extern std::wstring AgeLimitHours;
extern std::int32_t AgeDecimalPlaces;
extern std::wstring AgeGraphicClasses;
extern std::int16_t AgeGraphicsAtDate;
extern std::int32_t TimestampToleranceSecs;
extern std::int16_t AttrDOSstyle;
extern std::int32_t AttrSuppressed;

// User menu and drag status colours
extern std::int16_t HideEmptyUserMenus;
extern std::int16_t HideUnderscoredUDCs;
extern std::wstring DragStatusClasses;

// Scripts, image patching and the CTB context menu
extern std::int16_t ScriptSmartDetect;
extern std::int16_t ScriptRecursionWarningOff;
extern std::int16_t ScriptRetainPVs;
extern std::int16_t ScriptUnindent;
extern std::int16_t ScriptAllowMinimizeApp;
extern std::int16_t ScriptStrictSyntax;
extern std::wstring ScriptsPath;
extern std::wstring PatchImagesPath;
extern std::int16_t CTBNoRClickDefaultCommands;

// Folder view settings
extern std::int16_t FolderSpecificSettings;
extern std::int16_t FVSautoApplyDefault;

// Network, servers and path support
extern std::int16_t AssumeServersExist;
extern std::int16_t NetworkPrecheckServers;
extern std::int16_t NetworkCapsCheck;
extern std::int16_t SupportOverlongFilenames;
extern std::int16_t VolumeLabelsInPaths;
extern std::int16_t CheckServerMethod;
extern std::int16_t CheckServer3;
extern std::int16_t NetworkNetServerEnum;
extern std::int16_t NetworkDrivesSkipPollingBytes;
extern std::int16_t NetworkDrivesAssumeAvailable;
extern std::int16_t NetworkReconnectMappedDrivesOnStartup;
extern std::int16_t ShowAllServers;
extern std::int16_t ShowHiddenShares;

// History and recent locations
extern std::int16_t HistoryNoDupes;
extern std::int16_t HistoryPerTab;
extern std::int16_t HistoryRetainsSelections;
extern std::int16_t HistoryRetainsSortOrder;
extern std::int16_t HistoryShowNumbersInMenu;
extern std::int16_t HistoryFirstIsOne;
extern std::int16_t AddToRecentDocs;
extern std::int16_t AutoSelectMRUSubfolder;
extern std::int16_t AutoSelectMRUSubfolderExtended;
extern std::int16_t GoUpIsBack;

// Address bar and copied paths
extern std::int16_t CopyPathsSlashed;
extern std::int16_t ABPathsSlashed;
extern std::int16_t ABPathsReal;
extern std::int16_t ABRelativeToAppPath;
extern std::int16_t ABOpenFiles;
extern std::int16_t ABWordBreakPath;
extern std::int16_t ABButtonLeft;

// Favourite files, empty lists and pasting
extern std::int16_t FavFilesDirectOpen;
extern std::int16_t ListShowMessageOnEmpty;
extern std::int16_t PasteToSelectedFolder;

// Symbolic links and junctions
extern std::wstring CreateSymlinkPrefix;
extern std::wstring CreateJunctionPrefix;
extern std::int16_t CreateSymlinkPrompt;
extern std::int16_t CreateJunctionPrompt;
extern std::int16_t RelPath;

// Find files
extern std::int16_t FindCacheResults;
extern std::int32_t FindCacheMaxCount;
extern std::int16_t FindLevelIndent;
extern std::int16_t FindFollowJunctions;
extern std::int16_t FindSkipInvisibleSubs;
extern std::int16_t FindNameSearchInCurrentTab;
extern std::int16_t FindNameSearchPersistAcrossFolders;
extern std::int16_t FindNameSearchOptions[5];
extern std::int16_t FindWarning;
extern std::int16_t FindConfirmReset;
extern std::int16_t FindInheritColumns;
extern std::wstring FindSorting;
extern std::int16_t FindNoIFilters;
extern std::int16_t FindAllowMasterInvert;
extern std::int16_t FindNoExtendedPatternMatching;
extern std::int16_t FindSmartBooleanQueryParsing;
extern std::int16_t FindContentTextAllTypes;
extern std::int32_t FindSilent;
extern std::int32_t FsiSimilarity;
extern std::wstring FsiSimilarityTolerance;

// Paper folders
extern std::wstring PaperPath;
extern std::int16_t PFAllowZombies;
extern std::int16_t PFForcePathColumn;
extern std::int16_t PFDeleteRemoves;
extern std::int16_t PFWarning;
extern std::int16_t PFExplicitSaveOnly;

// Folder sizes and item counts
extern std::int16_t ShowFolderSize;
extern std::int16_t ShowFolderSizeInList;
extern std::int16_t ShowFolderSizeInListOnNetwork;
extern std::int16_t ShowFolderSizeInListOnRemovables;
extern std::int16_t ShowItemCount;
extern std::int32_t ShowFolderSizeDelayMsecs;
extern std::wstring ShowFolderSizesExclude;
extern std::int16_t CacheFolderSizes;
extern std::int32_t CacheFolderSizesMaxCount;
extern std::int32_t CacheFolderSizesAutoAddFrom;
extern std::wstring CacheFolderSizesExclude;
extern std::int16_t CachedFolderSizesShowCachedOnly;
extern std::int16_t ShowSpaceUsed;

// Auto-refresh and watching for changes
extern std::int16_t AutoRefresh;
extern std::int16_t WatchNetwork;
extern std::int16_t WatchRemovable;
extern std::int16_t WatchVirtual;
extern std::int16_t WatchDevices;
extern std::int16_t WatchFind;
extern std::wstring WatchIt;
extern std::int16_t WatchDuringFileOp;
extern std::int16_t DisableSHChangeNotifyRegister;
extern std::int16_t SHChangeNotifyExcludeNetwork;
extern std::int16_t RefreshTreeOnTabChange;
extern std::int16_t RefreshListOnly;

// Icons and overlays
extern std::int16_t DimSelectedIcons;
extern std::int16_t GhostHiddenIcons;
extern std::int16_t CacheSpecificIcons;
extern std::int16_t GenericIcons;
extern std::int16_t GenericIconsNetworkOnly;
extern std::int16_t GenericIconsForAllControls;
extern std::int16_t GenericIconsForNetworkLocations;
extern std::int16_t GenericIconsForCatalog;
extern std::int16_t IconOverlayOptions[3];
extern std::wstring ShowIconOverlayFilter;
extern std::int16_t ShowLinkOverlays;
extern std::int16_t ShowSharedFolderOverlays;
extern std::int16_t ExtractEmbeddedIcons;
extern std::int16_t EnableCustomFileIcons;
extern std::int16_t CBFIOptions[2];
extern std::wstring CBFIBlackList;
extern std::wstring IconsPath;
extern std::int16_t CustomFileAssociations;

// Line numbers, focus, catalog, popup menus and scroll margins
extern std::int32_t LinenumDigits;
extern std::int32_t SetFocusTo;
extern std::int32_t CatalogFlags;
extern std::int16_t PopupMenusAtSelection;
extern std::int16_t PopupMenusGenericIcons;
extern std::int32_t KeyScrollMargins;

// Tree, catalog and list spacing
extern std::int32_t TreeNodeIndent;
extern std::int32_t TreePaddingLeft;
extern std::int32_t TreeItemDistY;
extern std::int32_t CatalogItemDistY;
extern std::int32_t ListItemDistY;

// Mouse wheel and dragging from the background
extern std::int16_t AllowDraggingFromBack;
extern std::int16_t CycleListViewsByWheel;
extern std::wstring CycleListViewsProps;
extern std::int16_t ZoomByWheel;
extern std::wstring WheelScrollLines;
extern std::int16_t WheelFallbackToHorizontal;
extern std::int16_t WheelHorizontalOnShift;

// List display
extern std::int16_t ListColumnExtLowerCase;
extern std::int16_t ListHideExtInDetailsOnly;
extern std::int16_t ListHideExtShortcutsOnly;
extern std::int16_t ListNoAutoHoriScroll;
extern std::int16_t ListNoAutoScrollOnPaste;
extern std::int16_t ListSelectOnPasteInSamePath;
extern std::int16_t ListCheckboxSelectionMode;
extern std::int16_t ListCellsFirstLinesOnly;
extern std::int16_t ListAutoSelectFirst;
extern std::int32_t ListDetailsColumnsSpacing;
extern std::int32_t ListDetailsColumnsSpacingLeft;
extern std::int32_t ListsLineSpacing;
extern std::wstring ListColumnHeaderColors;
extern std::int16_t ListColumnHeaderNoBorders;
extern std::int16_t ListHighlightFocusedSelection;
extern std::int16_t ListUseEmptyCellDefaults;
extern std::wstring ListEmptyCellDefaults[6];

// User-defined commands
extern std::int16_t UDCShowMenuIcons;
extern std::int16_t UDCShowStatus;

// Portable open-with menu
extern std::int16_t PFAShowFullPaths;
extern std::int16_t PFAUseAsDefaultOpen;
extern std::int16_t PFADefaultOpenFolders;
extern std::int16_t PFAListOnlyExisting;
extern std::int16_t PFAResolveLinksBeforeMatching;

// Opening many items
extern std::int16_t OpenAllSelectedInMultipleInstances;
extern std::int32_t OpenManyMaxCount;

// Start-up, start path and instances
extern std::int16_t SplashScreen;
extern std::wstring StartPathPerm;
extern std::int16_t StartPathPermExpand;
extern std::int16_t OpenStartPathInNewTab;
extern std::int32_t StartPanePerm;
extern std::int16_t AllowMultipleInstances;
extern std::int16_t AlwaysNewInstance;

// Mouse buttons, start-up views, tray and closing
extern std::int16_t XButtonSupport;
extern std::int16_t NoFindOnStartup;
extern std::int16_t NoBranchViewOnStartup;
extern std::int16_t NoNetworkOnStartup;
extern std::int16_t NoPropertiesStartup;
extern std::int16_t AllowPreviewOnStartup;
extern std::int16_t TreeIconsEarlyLoad;
extern std::int32_t StartupMinimized;
extern std::int16_t MinimizeToTrayOptions[2];
extern std::int16_t StayOnTray;
extern std::int16_t PromptOnXClose;

// Program icon and custom command line
extern std::wstring IconFile;
extern std::int16_t UseCustomCLI;
extern std::wstring CustomCLI;
extern std::wstring CustomCLIArgs;

// Update checks and server cache
extern std::int16_t CheckForUpdatesOptions[4];
extern std::int16_t CacheServers;

// History, recent lists, show hot key and hidden drives
extern std::int16_t PrivateHistory;
extern std::int16_t KeepLastPaths;
extern std::int32_t SaveMRULists;
extern std::int32_t SavedMRULists;
extern std::wstring HotKeyShowApp;
extern std::wstring HiddenDriveLetters[2];

// Saving to disk and on exit, temporary files and configuration backup
extern std::int16_t SaveToDisk;
extern std::int32_t SaveToDiskOptions;
extern std::int16_t SaveSettingsOnExit;
extern std::int16_t NoKillTemp;
extern std::int16_t AutoBackupConfig;
extern std::int16_t MTNoPerformanceTip;

// Colours of the tree, highlighting, boxes, tabs and the inactive pane
extern std::int32_t ClrBackTree;
extern std::int32_t ClrTextTree;
extern std::int32_t ClrHilite;
extern std::int32_t ClrBoxed;
extern std::int32_t ClrTabCurrent;
extern std::int32_t ClrTabOther;
extern std::int32_t ClrTabCurrentBack;
extern std::int32_t ClrTabOtherBack;
extern std::int32_t ClrBtnfacePrev;
extern std::int16_t ShadeInactivePane;
extern std::int32_t ClrInactivePane;

// Panes
extern std::int32_t TabKeyPanes;
extern std::int32_t PaneRubberStyle;
extern std::int16_t AlwaysKeepFirstPane;
extern std::int16_t SyncStandardSourcePane;

// Tags and labels
extern std::int16_t ShowTags;
extern std::int16_t TagColClickOptions[5];
extern std::int16_t TagColClickRight;
extern std::int16_t TagColClickRightSelected;
extern std::int16_t TagSortKeepTagsOnTop;
extern std::int32_t TagStorage;
extern std::wstring TagDatCustom;
extern std::int16_t TagCopyTagsOnCopy;
extern std::int16_t TagCopyTagsOnBackup;
extern std::int16_t TagCopyTagsConfirm;
extern std::int32_t TagSearchHere;
extern std::int16_t TagsMatchAll;
extern std::wstring TagsSeparator;
extern std::wstring TagsShortSep;
extern std::int16_t CommentWrap;
extern std::int32_t LabelSearchHere;
extern std::int16_t TagStyleOptions[5];
extern std::wstring TagsList;
extern std::int32_t TagMaxTagsInMenu;
extern std::int16_t TagsAddNew;
extern std::wstring TagsFindLast;
extern std::int16_t TagsFindWildcardMatching;
extern std::int16_t TagsFindPartialMatch;
extern bool TagsDBCheckFixedDrivesOnly;

// Applying tags from the info panel, and reading file contents
extern std::int16_t TagsAutoApply;
extern std::int16_t TagsApplyToHoverBox;
extern std::int16_t TagsAutoRefresh;
extern std::int32_t MaxBytesFileRead;

// Custom event actions
extern std::int32_t CEAActions[37];
extern std::wstring CEAScripts[37];
extern std::int16_t CEASkipBrowseEvents;

// Background file operations, custom copy, copiers and background jobs
extern std::int16_t FopInBackground;
extern std::int16_t FopInBackgroundSkipFinalDialog;
extern std::int32_t BackgroundedFileOps;
extern std::int16_t FopAutoQueue;
extern std::int16_t UseCustomCopy;
extern std::int16_t UseCustomCopyForCopy;
extern std::int16_t UseCustomCopyForMove;
extern std::int16_t UseCustomCopyForMoveCrossVolumeOnly;
extern std::int16_t CustomCopyDuplicateNoProgress;
extern std::int16_t CustomCopySpaceCheck;
extern std::int16_t CustomMoveIntraNoProgress;
extern std::int16_t CustomMoveIntraFastFolder;
extern double CustomCopyForceProgressFromBytes;
extern std::int16_t CustomCopyDoItAlsoNextTime;
extern std::int32_t CustomCopyFlags;
extern double CustomCopyNoBufferingFromBytes;
extern std::int32_t CustomCopyNoDoEvents;
extern std::int32_t CustomCopyNoLog;
extern std::wstring Copier;
extern std::wstring CopierLast;
extern std::wstring CopierList;
extern double CustomCopyUseCopierOnlyFromBytes;
extern std::int16_t BJHideCompleted;
extern std::int16_t BJAllowDropFromOutside;
extern std::int32_t MsecDelayNextQueuedJob;

// Event sounds
extern std::wstring EventSoundFiles[12];
extern std::int32_t EventSoundMinDurations[12];
extern std::int16_t PlayEventSounds;

// Surround selection and file operation options
extern std::int16_t SurroundSelection;
extern std::wstring SurroundSelectionPairs;
extern std::int16_t FileOpProgressModeless;
extern std::int16_t NoDeleteConfirmation;
extern std::int16_t PreservePermissionsOnMove;
extern std::int32_t AutoRichFileOps;
extern std::int16_t NoCheckMoveUp;

// Reports
extern std::int16_t ReportOptions[7];
extern std::int16_t RepOFEncoding;
extern std::int16_t RepCSVSepOpt;
extern std::wstring RepCSVSepOther;

// Backup
extern std::int16_t BackupOnNameCollision;
extern std::int16_t BackupOnNameCollisionAsk;
extern std::int16_t BackupContentCheck;
extern std::int16_t BackupOnFailure;
extern std::int16_t BackupOnFailureAsk;
extern std::int16_t BackupOnScarceSpace;
extern std::int16_t BackupRenameFoldersOnCollision;
extern std::int16_t BackupAskBeforeMergingFolders;
extern std::int16_t BackupAskOnReadonly;
extern std::int16_t BackupRemoveReadonly;
extern std::int16_t BackupPreserveItemDates;
extern std::int16_t BackupShowProgress;
extern std::int16_t BackupKeepProgressOpen;
extern std::int16_t BackupLogging;
extern std::int16_t BackupLogToDefaultLocation;
extern std::wstring BackupLog;
extern std::int16_t BackupPopStats;
extern std::int16_t BackupSkipJunctions;
extern std::int16_t BackupSafeOverwrite;
extern std::int16_t BackupVerify;
extern std::int16_t BackupSkipVerificationOnHDs;

// Sync folders
extern std::int16_t SyncCopyItems;
extern std::int16_t SyncOnNameCollision;
extern std::int16_t SyncContentCheck;
extern std::int16_t SyncDeleteUniquesInTarget;
extern std::wstring SyncFilterGlobal;

// Preview delay, preview information and raw view
extern std::int32_t PreviewDelayMsecs;
extern std::int16_t ShowImageInfos;
extern std::int16_t ShowTextInfos;
extern std::int16_t ShowRawViewInfos;
extern std::int16_t RawViewResolveLinks;
extern std::int16_t RawViewTail;
extern std::int16_t RawViewKeepOpen;

// Image preview
extern std::int16_t Zoom;
extern std::int16_t Bord;
extern std::int16_t HighQualityImageResampling;
extern std::int32_t HighQualityImageResamplingInterpolationMode;
extern std::int32_t LowQualityImageResamplingOnZoom;
extern std::int16_t AutoRotate;
extern std::int16_t Grid;
extern std::int32_t GridColors[2];
extern std::int32_t PreviewMaxArea;

// Audio and video preview
extern std::int16_t LoopMedia;
extern std::int16_t AutoPlay;
extern std::int16_t PlayFirstSecs;
extern std::int32_t CountFirstSecs;
extern std::int16_t MediaPlaybackSpeed;
extern std::int16_t KeepPlayingOnPanelDown;
extern std::int16_t AudioPreviewWithPanelDown;
extern std::int16_t AudioPreviewPPNative;
extern std::int16_t AudioPropsSecondTries;
extern std::int32_t MediaDurationFormat;
extern std::int16_t PreviewStaticFrame;
extern std::int16_t PreviewStaticFrameSkip;
extern std::int32_t SkipIntroMilliSeconds;

// Shrink to fit
extern std::int16_t ShrinkToFit;
extern std::int16_t ShrinkToFitWidth;
extern std::int16_t ShrinkToFitAllowPanning;
extern std::int16_t ShrinkToFitVirtualMonitor;
extern std::wstring ShrinkToFitVirtualMonitorSpecs;

// Mouse Down Blow Up (MDBU)
extern std::int16_t MDBUEnableZoom;
extern std::int32_t MDBUZoomPercent;
extern std::int16_t MDBUFullScreen;
extern std::int16_t MDBUBorder;
extern std::int16_t MDBUCentered;
extern std::int16_t MDBUonIcons;
extern std::int16_t MDBURememberPositionOptions[3];
extern std::int16_t MDBUaudioOptions[2];
extern std::int16_t MDBUaudioLoopOptions[2];
extern std::int32_t MDBUBmovement;
extern std::int32_t MDBULoupeSpeed;
extern std::int16_t MDBUAllowDragByThumb;

// MUSD
extern std::int16_t MUSDOptions[7];

// Full Screen Preview
extern std::int16_t FullZoom;
extern std::int16_t FullName;
extern std::int16_t FullTopAlignCropped;
extern std::int16_t FullMDBU;
extern std::int32_t FullBackground;
extern std::int16_t FullLockZoom;
extern std::int16_t FullLockZoomPosition;
extern std::int16_t FullZoomByWheel;

// Floating Preview (FP)
extern std::int16_t FPSnap;
extern std::int32_t FPLeft;
extern std::int32_t FPTop;
extern std::int32_t FPWidth;
extern std::int32_t FPHeight;
extern std::int16_t FPWindowState;
extern std::int32_t FPFit;
extern std::wstring FPColorLightGray;
extern std::int16_t FPEnableCKS;
extern std::int16_t FPCyclicNavigation;
extern std::int16_t FPNavigateByClick;
extern std::int16_t FPNavigateByGroup;
extern std::int16_t FPWhiteBorder;
extern std::int16_t FPWhiteBorderPixels;
extern std::int16_t FPWhiteBorderPercent;
extern std::int16_t FPWhiteBorderShadow;
extern std::int16_t FPPhotoData;
extern std::int16_t FPHistogram;
extern std::int16_t FPHistogramOriginal;
extern std::int16_t FPHistogramType;
extern std::int16_t FPInvert;
extern std::int16_t FPGrayscale;
extern std::int32_t FPZoomPosX;
extern std::int32_t FPZoomPosY;
extern double FPZoom;
extern double FPZoomOrig;
extern std::int16_t FPShowTags;
extern std::int16_t FPShowScriptButton;
extern std::wstring FPScript;
extern std::int16_t FPStatusLeftAlign;
extern std::int16_t FPStatusOverlay;

// Shell preview limits, font sample and web preview
extern std::int16_t ShellPreviewLimitSize;
extern std::int32_t ShellPreviewMaxSize;
extern std::int32_t ShellPreviewPdfMaxSize;
extern std::wstring FontSample;
extern std::int32_t FontSampleSize;
extern std::int16_t EnSrvMap;
extern std::wstring MapFrom;
extern std::wstring MapTo;
extern std::int16_t ShowWebPreviewInfoBars;
extern bool HTMLShowTitle;

// Text preview and media preview shortcuts
extern std::int32_t TextPreviewCodePage;
extern std::int16_t TextPreviewCodePageRemember;
extern std::wstring UserCodePages;
extern std::int32_t ReplaceTabsBySpaces;
extern std::int16_t CheckForBOMlessUTF8;
extern std::int32_t CheckForBOMlessUTF8SizeKB;
extern std::wstring CheckForEBCDIC;
extern double MaxBytesTextPreview;
extern std::int16_t DisableMediaPreviewShortcuts;

// Preview by file type and excluded file types
extern std::int16_t PreviewOptions[17];
extern std::wstring NoPrevLists[9];
extern std::wstring NoPrevRaw;

// Custom extension lists, archive tools and preview handlers
extern std::wstring TextPreviewCustomExtensions;
extern std::wstring TextUTF8CheckCustomExtensions;
extern std::wstring FontPreviewCustomExtensions;
extern std::wstring ImagePreviewCustomExtensions;
extern std::wstring OfficePreviewCustomExtensions;
extern std::wstring WebPreviewCustomExtensions;
extern std::wstring AudioPreviewCustomExtensions;
extern std::wstring VideoPreviewCustomExtensions;
extern std::wstring PreviewAsThumbnailExtensions;
extern std::wstring UserDefinedPreviewHandlers;
extern std::wstring VectorPreviewCustomExtensions;
extern std::wstring ArchivePreviewCustomExtensions;
extern std::wstring ZipFldrCustomExtensions;
extern std::wstring ZipViewCustomExtensions;
extern std::wstring ZipRARSettings[4];
extern std::wstring Zip7zipSettings[3];
extern std::wstring ExePreviewCustomExtensions;
extern std::wstring SpecificIconsCustom;
extern std::wstring ThumbFromIconCustom;
extern std::wstring IFilterCustom;
extern std::wstring ClosePreviewBeforeRename;
extern std::wstring DropTargetCustomExtensions;
extern std::wstring AudioMCICustomExtensions;
extern std::wstring CustomPreviewHandlerFallback;

// Input tips
extern std::int16_t InputShowTipsByDefault;

// Tabs: new tabs, switching, sizes and colours
extern std::wstring StartPathNewTab;
extern std::int16_t NewTabPosition;
extern std::int16_t ActivateTabOnClosingCurrent;
extern std::int16_t TabCycleMRU;
extern std::int16_t TabWheel;
extern std::int32_t MaxNumTabs;
extern std::int16_t TabAutoSelectOptions[2];
extern std::int32_t DelaySelectHoveredTab;
extern std::int16_t TabBarOptions[13];
extern std::int16_t TabHiliteSelOnInactivePane;
extern std::int32_t TabWidthMax;
extern std::int32_t TabWidthMin;
extern std::int32_t TabHeightAdd;
extern std::int32_t TabBarKeepEmpty;
extern std::int16_t TabUseCustomColors;
extern std::int16_t TabUseCustomColorsIncludePlus;
extern std::int16_t TabCrumbMatchOptions[3];
extern std::int32_t TabIPUseCustomColors;

// Tab appearance
extern std::wstring TabCapCustom;
extern std::int16_t TabXClose;
extern std::int16_t TabVisualStyle;
extern std::int16_t TabIPVisualStyle;

// Tabsets, going home and the tree scroll position
extern std::int16_t TabsetsExplicitSaveOnly;
extern std::int16_t TabsetsNoPaneActivation;
extern std::int16_t AutoSaveTabsets;
extern std::int16_t TabsetsCanRevertAcrossSessions;
extern std::int16_t GoHomeRestoresListLayout;
extern std::int16_t TabRememberTreeScrollPosition;

// Shell scope, portable tabs, tab binding and the tab bar
extern std::int32_t ShellScope;
extern std::int16_t ShellIncludeSpecialFolders;
extern std::int16_t PortableTabs;
extern std::int16_t TabBinding;
extern std::int16_t TabReuseTabs;
extern std::wstring TabBarBackColor;
extern std::int16_t TabListShowFullPath;

// Breadcrumb bar
extern std::int32_t CrumbPathStyle;
extern std::int32_t CrumbFontMilliSize;
extern std::int16_t CrumbBold;
extern std::int16_t CrumbNav;
extern std::int16_t CrumbHamburgerShow;
extern std::wstring CrumbHamburger;
extern bool CrumbHamburgerWrap;
extern std::int16_t CrumbIcon;
extern std::int16_t CrumbDriveLabels;
extern std::int16_t CrumbDown;
extern std::int16_t CrumbCheckSubs;
extern std::int32_t CrumbDropdownStyle;
extern std::int16_t CrumbHoverDrop;
extern std::int16_t CrumbShowBorder;
extern std::int16_t CrumbHeightAdd;
extern std::int16_t CrumbResolveJunctions;

// Breadcrumb colours and matching with tabs
extern std::int32_t clrCrumbActiveBack[2];
extern std::int32_t clrCrumbActiveText[2];
extern std::int32_t clrCrumbInactiveBack[2];
extern std::int32_t clrCrumbInactiveText[2];

// Not keys of their own, but bound by the table:
// the button-face colour the main window paints with (saved as ClrBtnfacePrev),
extern std::int32_t ClrBtnface;
// the administrator's access-control bits (bit value 4 fixes the Mini Tree),
extern std::int32_t FixedMiniTree;
// and the main window's controls bound to keys: the tag-mode list of the info
// panel and the info panel's check boxes (items 13, 23, 24 and 25 are keys).
// The main window sets their hwnd when it creates them.
extern SettingControl cboTagsMode;
extern SettingControl chkInfo[26];

}  // namespace nv::settings
