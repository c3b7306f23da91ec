#include "settings/keys/SettingVars.h"

namespace nv::settings {


// Dialog tabs and configuration window position
std::int32_t LastTabs[2]{};
std::int32_t LastFileTypes{};
std::int32_t ConfigLeft{};
std::int32_t ConfigTop{};

// Items shown in tree and list
std::int16_t ShowSpecFolderOptions[11]{};
std::int16_t ShowDriveTypeOptions[2]{};
std::int16_t ShowHiddenDrives{};
std::int16_t ShowHiddenItems{};
std::int16_t ShowSystemItems{};
std::int16_t HideProtectedOperatingSystemFiles{};
std::int16_t ShowJunctions{};
std::int16_t ShowPortableDevices{};
std::int16_t HideFoldersInList{};

// Drive and special-folder menus, junctions
std::int16_t PopupAvailableDrivesOnly{};
std::int16_t PopupVisibleSpecFoldersOnly{};
std::int16_t ResolveNestedJunctions{};

// Ghost filter
std::int16_t GFHideItems{};
std::wstring GFPatternList{};
std::int16_t GFIgnoreDiacritics{};

// Context menus and menu contents
std::int16_t CustomDnDMenu{};
std::int16_t CustomItemsCtxMenu{};
std::int32_t CustomItemsCtxMenuSelect{};
std::int32_t CustomItemsCtxMenuTreeSelect{};
std::int16_t CtxMenuDefaultOnly{};
std::int16_t CtxMenuNativeOptions[2]{};
std::int16_t GoCommandsInContextMenu{};
std::int16_t FindCommandsInContextMenu{};
std::int16_t CellMenuCtrl{};
std::int16_t CellMenuUseLocalizedTerms{};
std::int16_t KSInMenu{};
std::int16_t IDinMenu{};

// Auto-complete and drop-down lists
std::int16_t AutoComplete{};
std::int16_t AutoCompleteMatchFromBeginning{};
std::int16_t AutoCompletePathABar{};
std::int32_t AutoCompleteFilter{};
std::int16_t AutoCompletePathLocation{};
std::int16_t AutoCompleteOnUNC{};
std::int16_t FindMatchCase{};
std::int16_t FindMatchWholeWord{};
std::int16_t MoveLastUsedToTop{};
std::int16_t DCHoverSelect{};
std::int16_t DCSelectionLite{};
std::int16_t DCSelectAllOnFocusByKey{};
std::int16_t DCSelectAllOnFocusByMouse{};
std::int16_t DCSelectAllOnItemChange{};
std::int16_t DCSelectMatchOnDropDown{};
std::int16_t NoIconsInDropDowns{};
std::int16_t AllowShellAutoComplete{};

// Tree and list appearance
std::int32_t TreeExpansionIcon{};
std::int32_t LargePlusMinus{};
std::int32_t MainControlsBorderStyle{};
std::int16_t ApplyBoxColorToList{};
std::int16_t SetListStyleGlobally{};
std::int32_t GridStyle{};
std::int16_t GridSemiTransparent{};
std::int16_t GridGroupByDisplay{};
std::int16_t UnderlineSelectedRow{};
std::int16_t TranslucentSelectionBox{};

// Clipboard markers and clipboard
std::int16_t ClipboardMarkersOptions[2]{};
std::int32_t ClipboardMarkersIndent{};
std::int32_t ClipboardMarkersLimit{};
std::int16_t ClipboardPreserveAfterCutPaste{};
std::int16_t ClipboardAddShid{};
std::int32_t ClipboardSkipShidFrom{};

// Focus rectangle, flat look and spacing
std::int32_t FocusRect{};
std::int16_t FlatLook{};
std::int32_t AirPixels{};

// TPT and RLP options, list settings per tab
std::int32_t TPTWidth{};
std::int16_t TPTMarkNodes{};
std::int16_t TPTMatchWithCrumb{};
std::int16_t RLPMatchWithTPT{};
std::int32_t RLPCount{};
std::int16_t RememberListSettingsPerTab{};
std::int32_t RememberListSettingsPerTabApply{};

// Renaming, new items and moving in the list
std::int16_t RenamePreselect{};
std::int16_t RenameExcludeExt{};
std::int16_t RenameHideExtFromBox{};
std::int16_t FocusNoPreselect{};
std::int16_t RenameSwapBaseOnly{};
std::int16_t RenameShowLength{};
std::int16_t ResortAfterRename{};
std::int16_t SerialRenameByUpDown{};
std::int16_t AllowMoveOnRename{};
std::int16_t NewItemsToEnd{};
std::int16_t AutoSelectAfterDeleteOrMove{};
std::int16_t ListWrapAround{};
std::int16_t RenameUseDialog{};
std::int16_t RenameAutoReplaceInvalidChars{};
std::int16_t RenameAllowLeadingSpaces{};
std::int16_t RenameFolderSetArchiveBit{};
std::int16_t RenameOverwriteNoConfirm{};
std::int16_t RenamePreviewHideUnchanged{};

// Opening overlong names and list display
std::int16_t OpenOverlongOptions[2]{};
std::int16_t NoDisplayBeforeSort{};

// Previews and quick views
std::int16_t PreviewRenameSpecial{};
std::int16_t PreviewPSDEmbeddedThumb{};
std::int16_t PreviewBinariesAsTextIfNoneBetter{};
std::int16_t PreviewShellIfNoneBetter{};
std::int16_t PreviewCloseOnEsc{};
std::int16_t QuickFileViewNonmodal{};
std::int16_t OpenViewsUnfocused{};

// Nuke options
std::int16_t NukeNoConfirm{};
std::int16_t NukeNoRecycle{};
std::int16_t NukeSkipLocked{};
std::int16_t NukeWipe{};

// Colour filters and spot colours
std::int16_t EnableColorFilters{};
std::int16_t ApplyColorFilterList{};
std::int16_t ApplyColorFilterTree{};
std::int16_t ColorFilterIgnoreDiacritics{};
std::int16_t ColorFilterOptions[7]{};
std::wstring SpotColorsList{};

// Milliseconds in times
std::int16_t ShowMilliSeconds{};
std::int32_t ShowMilliSecondsPrecision{};
std::int16_t ShowMilliSecondsCropNulls{};

// Sorting
std::int16_t SortFoldersApart{};
std::int16_t SortMixedOnOptions[4]{};
std::int16_t KeepFoldersOnTop{};
std::int16_t SortFoldersAscending{};
std::int16_t SortFoldersAllowRandom{};
std::int32_t SortNatural{};
std::int16_t SortByBase{};
std::int16_t SortSecondaryByExactDate{};
std::int16_t SortSecondaryShowAlways{};
std::int32_t SortArrowFat{};
std::int16_t SortSecondarySRbyPath{};
std::int16_t SortImplicitNameOrder{};
std::wstring SortLeadingWordsToIgnore{};
std::int32_t SortPCSOmax{};
std::int32_t DefaultSortDesc{};
std::int16_t KeepFocusedPosAfterSort{};
std::int16_t ScrollToTopAfterSort{};
std::int16_t SortHeadersInAllViews{};
std::int16_t SortHeadersOffInDetailsToo{};

// Type-ahead find
std::int16_t TAFEnabled{};
std::int16_t TAFUsesSortedCol{};
std::int16_t TAFMatchAnywhere{};
std::int16_t TAFIgnoreDiacritics{};
std::int16_t TAFHighLight{};
std::int16_t TAFPasteAndFind{};
std::int32_t TAFTimeout{};
std::int16_t TAFAllowRepeatedChars{};
std::wstring TAFLast{};
std::int16_t TAFgoLFB{};
std::int16_t TAFgoLFBSkipSpaces{};
std::int16_t TAFSkipSingleSpaces{};

// Hover highlight and tooltips
std::int16_t HighlightHoveredItems{};
std::int32_t HighlightHoveredItemsProps{};
std::int16_t ShowToolTips{};
std::int16_t ShowVerbatimTooltips{};
std::int32_t TooltipZoom{};

// Mouse selection and opening
std::int16_t SingleClickToOpenOptions[3]{};
std::int16_t PointToSelectOptions[2]{};
std::int16_t ListFullNameSelect{};
std::int16_t ListFullNameSelectLeftClick{};
std::int16_t SelectOldSchool{};
std::int16_t EatAlienMouseDown{};

// File times and details display
std::int16_t ZuluFileTimes{};
std::int16_t ZuluNoSuffix{};
std::int16_t LighterTextInDetails{};
std::int16_t VerticalGridLines{};
std::int16_t TruncateMiddle{};
std::int16_t TruncatePathsBeginning{};

// Column autosizing
std::int32_t AutosizeColumnsMaxWidth{};
std::int32_t AutosizeColumnsMinWidth{};
std::int32_t AutosizeColumnsMaxNumber{};
std::int32_t AutosizeNameColumnRightMargin{};
std::int32_t AutoSizeColumnsSkips{};
std::int16_t AutoSizeSizeColumn{};
std::int16_t AutoSizeIgnoreHeader{};
std::int16_t ListAutoMaxNameColumn{};
std::int32_t ListAutoMaxNameColumnMinWidth{};
std::int32_t ListAutoMaxNameColumnMaxWidth{};
std::int32_t ListAutoMaxNameColumnKeepEmpty{};

// Tree expansion and synchronisation
std::int16_t SynchTreeToFind{};
std::int16_t ExpandOnBrowse{};
std::int16_t ExpandOnClick{};
bool ExpandLinks{};

// Mini Tree
std::int16_t MiniTree{};
std::wstring MiniTreePathsFixed{};
std::wstring MiniTreePaths{};
std::wstring MiniTreePathsPrev{};
std::int32_t MiniTreeHistoryDepth{};
std::wstring MiniTreePathsFavorite{};
std::int16_t MiniTreeOptions[4]{};

// Tree refresh, overlays, scrolling and optimisation
std::int16_t TreeRefreshSkipSlow{};
std::int16_t TreeOverlayUnavailable{};
std::int16_t TreeNoHoriScroll{};
std::int16_t TreeExpandTargetFolder{};
std::int16_t TreeExpandOnDragOver{};
std::int16_t TreeScrollOptions[3]{};
std::int16_t AutoOptimizeTree{};
std::int16_t AutoOptimizeTreeRadical{};

// Maxi Tree and tree scroll positions
std::int16_t RestoreMaxiTree{};
std::wstring MaxiTreePaths{};
std::int32_t MiniTreeTopIndex{};
std::int32_t MaxiTreeTopIndex{};

// Subfolder checks and tree selection after changes
std::int16_t CheckSubfoldersExist{};
std::int16_t CheckSubfoldersExistOnNetwork{};
std::int16_t TreeShowLocalizedNames{};
std::int16_t TreeSelectParentOfDeleted{};
std::int16_t TreeSelectParentOfMoved{};

// Tree section and folder row colours
std::wstring TreeSectionColors{};
std::wstring FolderRowColors{};

// Glider
std::wstring GliderBtns{};
std::int32_t GliderOptions[7]{};
std::wstring GliderScript{};

// Drag and drop
std::int16_t ShowDragStatusBox{};
std::int16_t DisallowDraggingOptions[3]{};
std::int32_t DragOpIntraVolume{};
std::int32_t DragOpCrossVolume{};
std::int16_t SimpleDrag{};
std::int16_t ConfirmDrop{};

// Confirmations, portable devices and deleting
std::int16_t ConfirmFileOp{};
std::int16_t ConfirmFileDelete{};
std::int16_t PortableDevicesReadOnly{};
std::int16_t PortableDevicesReadOnlyNoWarning{};
std::int16_t PortableDevicesCopyByShell{};
std::int16_t DeleteOnKeyUp{};
std::int16_t DisallowDeleteByKeyTree{};

// Caret, input, file names and touch screen mode
std::int16_t CaretPositioningLikeExplorer{};
std::int16_t IMEspecialHandling{};
std::int16_t SettingsWarnReadonly{};
std::int16_t FilenamesCaseSensitive{};
std::int16_t FileEnumNoLargeFetch{};
std::int16_t TouchScreenMode{};
std::int32_t TouchScreenModeProps{};
double ToolbarZoomFactors[2]{};
std::int16_t DFCProtection{};

// Status bar
std::int16_t StatusBarOptions[7]{};

// Dates, week start, age display, time stamps and attributes
std::int16_t BlankDatesBefore1980{};
std::int16_t SundayFirst{};
std::int32_t DPFirstDayOfWeek{};
std::int16_t MindScrollLock{};
std::wstring AgeLimitHours{};
std::int32_t AgeDecimalPlaces{};
std::wstring AgeGraphicClasses{};
std::int16_t AgeGraphicsAtDate{};
std::int32_t TimestampToleranceSecs{};
std::int16_t AttrDOSstyle{};
std::int32_t AttrSuppressed{};

// User menu and drag status colours
std::int16_t HideEmptyUserMenus{};
std::int16_t HideUnderscoredUDCs{};
std::wstring DragStatusClasses{};

// Scripts, image patching and the CTB context menu
std::int16_t ScriptSmartDetect{};
std::int16_t ScriptRecursionWarningOff{};
std::int16_t ScriptRetainPVs{};
std::int16_t ScriptUnindent{};
std::int16_t ScriptAllowMinimizeApp{};
std::int16_t ScriptStrictSyntax{};
std::wstring ScriptsPath{};
std::wstring PatchImagesPath{};
std::int16_t CTBNoRClickDefaultCommands{};

// Folder view settings
std::int16_t FolderSpecificSettings{};
std::int16_t FVSautoApplyDefault{};

// Network, servers and path support
std::int16_t AssumeServersExist{};
std::int16_t NetworkPrecheckServers{};
std::int16_t NetworkCapsCheck{};
std::int16_t SupportOverlongFilenames{};
std::int16_t VolumeLabelsInPaths{};
std::int16_t CheckServerMethod{};
std::int16_t CheckServer3{};
std::int16_t NetworkNetServerEnum{};
std::int16_t NetworkDrivesSkipPollingBytes{};
std::int16_t NetworkDrivesAssumeAvailable{};
std::int16_t NetworkReconnectMappedDrivesOnStartup{};
std::int16_t ShowAllServers{};
std::int16_t ShowHiddenShares{};

// History and recent locations
std::int16_t HistoryNoDupes{};
std::int16_t HistoryPerTab{};
std::int16_t HistoryRetainsSelections{};
std::int16_t HistoryRetainsSortOrder{};
std::int16_t HistoryShowNumbersInMenu{};
std::int16_t HistoryFirstIsOne{};
std::int16_t AddToRecentDocs{};
std::int16_t AutoSelectMRUSubfolder{};
std::int16_t AutoSelectMRUSubfolderExtended{};
std::int16_t GoUpIsBack{};

// Address bar and copied paths
std::int16_t CopyPathsSlashed{};
std::int16_t ABPathsSlashed{};
std::int16_t ABPathsReal{};
std::int16_t ABRelativeToAppPath{};
std::int16_t ABOpenFiles{};
std::int16_t ABWordBreakPath{};
std::int16_t ABButtonLeft{};

// Favourite files, empty lists and pasting
std::int16_t FavFilesDirectOpen{};
std::int16_t ListShowMessageOnEmpty{};
std::int16_t PasteToSelectedFolder{};

// Symbolic links and junctions
std::wstring CreateSymlinkPrefix{};
std::wstring CreateJunctionPrefix{};
std::int16_t CreateSymlinkPrompt{};
std::int16_t CreateJunctionPrompt{};
std::int16_t RelPath{};

// Find files
std::int16_t FindCacheResults{};
std::int32_t FindCacheMaxCount{};
std::int16_t FindLevelIndent{};
std::int16_t FindFollowJunctions{};
std::int16_t FindSkipInvisibleSubs{};
std::int16_t FindNameSearchInCurrentTab{};
std::int16_t FindNameSearchPersistAcrossFolders{};
std::int16_t FindNameSearchOptions[5]{};
std::int16_t FindWarning{};
std::int16_t FindConfirmReset{};
std::int16_t FindInheritColumns{};
std::wstring FindSorting{};
std::int16_t FindNoIFilters{};
std::int16_t FindAllowMasterInvert{};
std::int16_t FindNoExtendedPatternMatching{};
std::int16_t FindSmartBooleanQueryParsing{};
std::int16_t FindContentTextAllTypes{};
std::int32_t FindSilent{};
std::int32_t FsiSimilarity{};
std::wstring FsiSimilarityTolerance{};

// Paper folders
std::wstring PaperPath{};
std::int16_t PFAllowZombies{};
std::int16_t PFForcePathColumn{};
std::int16_t PFDeleteRemoves{};
std::int16_t PFWarning{};
std::int16_t PFExplicitSaveOnly{};

// Folder sizes and item counts
std::int16_t ShowFolderSize{};
std::int16_t ShowFolderSizeInList{};
std::int16_t ShowFolderSizeInListOnNetwork{};
std::int16_t ShowFolderSizeInListOnRemovables{};
std::int16_t ShowItemCount{};
std::int32_t ShowFolderSizeDelayMsecs{};
std::wstring ShowFolderSizesExclude{};
std::int16_t CacheFolderSizes{};
std::int32_t CacheFolderSizesMaxCount{};
std::int32_t CacheFolderSizesAutoAddFrom{};
std::wstring CacheFolderSizesExclude{};
std::int16_t CachedFolderSizesShowCachedOnly{};
std::int16_t ShowSpaceUsed{};

// Auto-refresh and watching for changes
std::int16_t AutoRefresh{};
std::int16_t WatchNetwork{};
std::int16_t WatchRemovable{};
std::int16_t WatchVirtual{};
std::int16_t WatchDevices{};
std::int16_t WatchFind{};
std::wstring WatchIt{};
std::int16_t WatchDuringFileOp{};
std::int16_t DisableSHChangeNotifyRegister{};
std::int16_t SHChangeNotifyExcludeNetwork{};
std::int16_t RefreshTreeOnTabChange{};
std::int16_t RefreshListOnly{};

// Icons and overlays
std::int16_t DimSelectedIcons{};
std::int16_t GhostHiddenIcons{};
std::int16_t CacheSpecificIcons{};
std::int16_t GenericIcons{};
std::int16_t GenericIconsNetworkOnly{};
std::int16_t GenericIconsForAllControls{};
std::int16_t GenericIconsForNetworkLocations{};
std::int16_t GenericIconsForCatalog{};
std::int16_t IconOverlayOptions[3]{};
std::wstring ShowIconOverlayFilter{};
std::int16_t ShowLinkOverlays{};
std::int16_t ShowSharedFolderOverlays{};
std::int16_t ExtractEmbeddedIcons{};
std::int16_t EnableCustomFileIcons{};
std::int16_t CBFIOptions[2]{};
std::wstring CBFIBlackList{};
std::wstring IconsPath{};
std::int16_t CustomFileAssociations{};

// Line numbers, focus, catalog, popup menus and scroll margins
std::int32_t LinenumDigits{};
std::int32_t SetFocusTo{};
std::int32_t CatalogFlags{};
std::int16_t PopupMenusAtSelection{};
std::int16_t PopupMenusGenericIcons{};
std::int32_t KeyScrollMargins{};

// Tree, catalog and list spacing
std::int32_t TreeNodeIndent{};
std::int32_t TreePaddingLeft{};
std::int32_t TreeItemDistY{};
std::int32_t CatalogItemDistY{};
std::int32_t ListItemDistY{};

// Mouse wheel and dragging from the background
std::int16_t AllowDraggingFromBack{};
std::int16_t CycleListViewsByWheel{};
std::wstring CycleListViewsProps{};
std::int16_t ZoomByWheel{};
std::wstring WheelScrollLines{};
std::int16_t WheelFallbackToHorizontal{};
std::int16_t WheelHorizontalOnShift{};

// List display
std::int16_t ListColumnExtLowerCase{};
std::int16_t ListHideExtInDetailsOnly{};
std::int16_t ListHideExtShortcutsOnly{};
std::int16_t ListNoAutoHoriScroll{};
std::int16_t ListNoAutoScrollOnPaste{};
std::int16_t ListSelectOnPasteInSamePath{};
std::int16_t ListCheckboxSelectionMode{};
std::int16_t ListCellsFirstLinesOnly{};
std::int16_t ListAutoSelectFirst{};
std::int32_t ListDetailsColumnsSpacing{};
std::int32_t ListDetailsColumnsSpacingLeft{};
std::int32_t ListsLineSpacing{};
std::wstring ListColumnHeaderColors{};
std::int16_t ListColumnHeaderNoBorders{};
std::int16_t ListHighlightFocusedSelection{};
std::int16_t ListUseEmptyCellDefaults{};
std::wstring ListEmptyCellDefaults[6]{};

// User-defined commands
std::int16_t UDCShowMenuIcons{};
std::int16_t UDCShowStatus{};

// Portable open-with menu
std::int16_t PFAShowFullPaths{};
std::int16_t PFAUseAsDefaultOpen{};
std::int16_t PFADefaultOpenFolders{};
std::int16_t PFAListOnlyExisting{};
std::int16_t PFAResolveLinksBeforeMatching{};

// Opening many items
std::int16_t OpenAllSelectedInMultipleInstances{};
std::int32_t OpenManyMaxCount{};

// Start-up, start path and instances
std::int16_t SplashScreen{};
std::wstring StartPathPerm{};
std::int16_t StartPathPermExpand{};
std::int16_t OpenStartPathInNewTab{};
std::int32_t StartPanePerm{};
std::int16_t AllowMultipleInstances{};
std::int16_t AlwaysNewInstance{};

// Mouse buttons, start-up views, tray and closing
std::int16_t XButtonSupport{};
std::int16_t NoFindOnStartup{};
std::int16_t NoBranchViewOnStartup{};
std::int16_t NoNetworkOnStartup{};
std::int16_t NoPropertiesStartup{};
std::int16_t AllowPreviewOnStartup{};
std::int16_t TreeIconsEarlyLoad{};
std::int32_t StartupMinimized{};
std::int16_t MinimizeToTrayOptions[2]{};
std::int16_t StayOnTray{};
std::int16_t PromptOnXClose{};

// Program icon and custom command line
std::wstring IconFile{};
std::int16_t UseCustomCLI{};
std::wstring CustomCLI{};
std::wstring CustomCLIArgs{};

// Update checks and server cache
std::int16_t CheckForUpdatesOptions[4]{};
std::int16_t CacheServers{};

// History, recent lists, show hot key and hidden drives
std::int16_t PrivateHistory{};
std::int16_t KeepLastPaths{};
std::int32_t SaveMRULists{};
std::int32_t SavedMRULists{};
std::wstring HotKeyShowApp{};
std::wstring HiddenDriveLetters[2]{};

// Saving to disk and on exit, temporary files and configuration backup
std::int16_t SaveToDisk{};
std::int32_t SaveToDiskOptions{};
std::int16_t SaveSettingsOnExit{};
std::int16_t NoKillTemp{};
std::int16_t AutoBackupConfig{};
std::int16_t MTNoPerformanceTip{};

// Colours of the tree, highlighting, boxes, tabs and the inactive pane
std::int32_t ClrBackTree{};
std::int32_t ClrTextTree{};
std::int32_t ClrHilite{};
std::int32_t ClrBoxed{};
std::int32_t ClrTabCurrent{};
std::int32_t ClrTabOther{};
std::int32_t ClrTabCurrentBack{};
std::int32_t ClrTabOtherBack{};
std::int32_t ClrBtnfacePrev{};
std::int16_t ShadeInactivePane{};
std::int32_t ClrInactivePane{};

// Panes
std::int32_t TabKeyPanes{};
std::int32_t PaneRubberStyle{};
std::int16_t AlwaysKeepFirstPane{};
std::int16_t SyncStandardSourcePane{};

// Tags and labels
std::int16_t ShowTags{};
std::int16_t TagColClickOptions[5]{};
std::int16_t TagColClickRight{};
std::int16_t TagColClickRightSelected{};
std::int16_t TagSortKeepTagsOnTop{};
std::int32_t TagStorage{};
std::wstring TagDatCustom{};
std::int16_t TagCopyTagsOnCopy{};
std::int16_t TagCopyTagsOnBackup{};
std::int16_t TagCopyTagsConfirm{};
std::int32_t TagSearchHere{};
std::int16_t TagsMatchAll{};
std::wstring TagsSeparator{};
std::wstring TagsShortSep{};
std::int16_t CommentWrap{};
std::int32_t LabelSearchHere{};
std::int16_t TagStyleOptions[5]{};
std::wstring TagsList{};
std::int32_t TagMaxTagsInMenu{};
std::int16_t TagsAddNew{};
std::wstring TagsFindLast{};
std::int16_t TagsFindWildcardMatching{};
std::int16_t TagsFindPartialMatch{};
bool TagsDBCheckFixedDrivesOnly{};

// Applying tags from the info panel, and reading file contents
std::int16_t TagsAutoApply{};
std::int16_t TagsApplyToHoverBox{};
std::int16_t TagsAutoRefresh{};
std::int32_t MaxBytesFileRead{};

// Custom event actions
std::int32_t CEAActions[37]{};
std::wstring CEAScripts[37]{};
std::int16_t CEASkipBrowseEvents{};

// Background file operations, custom copy, copiers and background jobs
std::int16_t FopInBackground{};
std::int16_t FopInBackgroundSkipFinalDialog{};
std::int32_t BackgroundedFileOps{};
std::int16_t FopAutoQueue{};
std::int16_t UseCustomCopy{};
std::int16_t UseCustomCopyForCopy{};
std::int16_t UseCustomCopyForMove{};
std::int16_t UseCustomCopyForMoveCrossVolumeOnly{};
std::int16_t CustomCopyDuplicateNoProgress{};
std::int16_t CustomCopySpaceCheck{};
std::int16_t CustomMoveIntraNoProgress{};
std::int16_t CustomMoveIntraFastFolder{};
double CustomCopyForceProgressFromBytes{};
std::int16_t CustomCopyDoItAlsoNextTime{};
std::int32_t CustomCopyFlags{};
double CustomCopyNoBufferingFromBytes{};
std::int32_t CustomCopyNoDoEvents{};
std::int32_t CustomCopyNoLog{};
std::wstring Copier{};
std::wstring CopierLast{};
std::wstring CopierList{};
double CustomCopyUseCopierOnlyFromBytes{};
std::int16_t BJHideCompleted{};
std::int16_t BJAllowDropFromOutside{};
std::int32_t MsecDelayNextQueuedJob{};

// Event sounds
std::wstring EventSoundFiles[12]{};
std::int32_t EventSoundMinDurations[12]{};
std::int16_t PlayEventSounds{};

// Surround selection and file operation options
std::int16_t SurroundSelection{};
std::wstring SurroundSelectionPairs{};
std::int16_t FileOpProgressModeless{};
std::int16_t NoDeleteConfirmation{};
std::int16_t PreservePermissionsOnMove{};
std::int32_t AutoRichFileOps{};
std::int16_t NoCheckMoveUp{};

// Reports
std::int16_t ReportOptions[7]{};
std::int16_t RepOFEncoding{};
std::int16_t RepCSVSepOpt{};
std::wstring RepCSVSepOther{};

// Backup
std::int16_t BackupOnNameCollision{};
std::int16_t BackupOnNameCollisionAsk{};
std::int16_t BackupContentCheck{};
std::int16_t BackupOnFailure{};
std::int16_t BackupOnFailureAsk{};
std::int16_t BackupOnScarceSpace{};
std::int16_t BackupRenameFoldersOnCollision{};
std::int16_t BackupAskBeforeMergingFolders{};
std::int16_t BackupAskOnReadonly{};
std::int16_t BackupRemoveReadonly{};
std::int16_t BackupPreserveItemDates{};
std::int16_t BackupShowProgress{};
std::int16_t BackupKeepProgressOpen{};
std::int16_t BackupLogging{};
std::int16_t BackupLogToDefaultLocation{};
std::wstring BackupLog{};
std::int16_t BackupPopStats{};
std::int16_t BackupSkipJunctions{};
std::int16_t BackupSafeOverwrite{};
std::int16_t BackupVerify{};
std::int16_t BackupSkipVerificationOnHDs{};

// Sync folders
std::int16_t SyncCopyItems{};
std::int16_t SyncOnNameCollision{};
std::int16_t SyncContentCheck{};
std::int16_t SyncDeleteUniquesInTarget{};
std::wstring SyncFilterGlobal{};

// Preview delay, preview information and raw view
std::int32_t PreviewDelayMsecs{};
std::int16_t ShowImageInfos{};
std::int16_t ShowTextInfos{};
std::int16_t ShowRawViewInfos{};
std::int16_t RawViewResolveLinks{};
std::int16_t RawViewTail{};
std::int16_t RawViewKeepOpen{};

// Image preview
std::int16_t Zoom{};
std::int16_t Bord{};
std::int16_t HighQualityImageResampling{};
std::int32_t HighQualityImageResamplingInterpolationMode{};
std::int32_t LowQualityImageResamplingOnZoom{};
std::int16_t AutoRotate{};
std::int16_t Grid{};
std::int32_t GridColors[2]{};
std::int32_t PreviewMaxArea{};

// Audio and video preview
std::int16_t LoopMedia{};
std::int16_t AutoPlay{};
std::int16_t PlayFirstSecs{};
std::int32_t CountFirstSecs{};
std::int16_t MediaPlaybackSpeed{};
std::int16_t KeepPlayingOnPanelDown{};
std::int16_t AudioPreviewWithPanelDown{};
std::int16_t AudioPreviewPPNative{};
std::int16_t AudioPropsSecondTries{};
std::int32_t MediaDurationFormat{};
std::int16_t PreviewStaticFrame{};
std::int16_t PreviewStaticFrameSkip{};
std::int32_t SkipIntroMilliSeconds{};

// Shrink to fit
std::int16_t ShrinkToFit{};
std::int16_t ShrinkToFitWidth{};
std::int16_t ShrinkToFitAllowPanning{};
std::int16_t ShrinkToFitVirtualMonitor{};
std::wstring ShrinkToFitVirtualMonitorSpecs{};

// Mouse Down Blow Up (MDBU)
std::int16_t MDBUEnableZoom{};
std::int32_t MDBUZoomPercent{};
std::int16_t MDBUFullScreen{};
std::int16_t MDBUBorder{};
std::int16_t MDBUCentered{};
std::int16_t MDBUonIcons{};
std::int16_t MDBURememberPositionOptions[3]{};
std::int16_t MDBUaudioOptions[2]{};
std::int16_t MDBUaudioLoopOptions[2]{};
std::int32_t MDBUBmovement{};
std::int32_t MDBULoupeSpeed{};
std::int16_t MDBUAllowDragByThumb{};

// MUSD
std::int16_t MUSDOptions[7]{};

// Full Screen Preview
std::int16_t FullZoom{};
std::int16_t FullName{};
std::int16_t FullTopAlignCropped{};
std::int16_t FullMDBU{};
std::int32_t FullBackground{};
std::int16_t FullLockZoom{};
std::int16_t FullLockZoomPosition{};
std::int16_t FullZoomByWheel{};

// Floating Preview (FP)
std::int16_t FPSnap{};
std::int32_t FPLeft{};
std::int32_t FPTop{};
std::int32_t FPWidth{};
std::int32_t FPHeight{};
std::int16_t FPWindowState{};
std::int32_t FPFit{};
std::wstring FPColorLightGray{};
std::int16_t FPEnableCKS{};
std::int16_t FPCyclicNavigation{};
std::int16_t FPNavigateByClick{};
std::int16_t FPNavigateByGroup{};
std::int16_t FPWhiteBorder{};
std::int16_t FPWhiteBorderPixels{};
std::int16_t FPWhiteBorderPercent{};
std::int16_t FPWhiteBorderShadow{};
std::int16_t FPPhotoData{};
std::int16_t FPHistogram{};
std::int16_t FPHistogramOriginal{};
std::int16_t FPHistogramType{};
std::int16_t FPInvert{};
std::int16_t FPGrayscale{};
std::int32_t FPZoomPosX{};
std::int32_t FPZoomPosY{};
double FPZoom{};
double FPZoomOrig{};
std::int16_t FPShowTags{};
std::int16_t FPShowScriptButton{};
std::wstring FPScript{};
std::int16_t FPStatusLeftAlign{};
std::int16_t FPStatusOverlay{};

// Shell preview limits, font sample and web preview
std::int16_t ShellPreviewLimitSize{};
std::int32_t ShellPreviewMaxSize{};
std::int32_t ShellPreviewPdfMaxSize{};
std::wstring FontSample{};
std::int32_t FontSampleSize{};
std::int16_t EnSrvMap{};
std::wstring MapFrom{};
std::wstring MapTo{};
std::int16_t ShowWebPreviewInfoBars{};
bool HTMLShowTitle{};

// Text preview and media preview shortcuts
std::int32_t TextPreviewCodePage{};
std::int16_t TextPreviewCodePageRemember{};
std::wstring UserCodePages{};
std::int32_t ReplaceTabsBySpaces{};
std::int16_t CheckForBOMlessUTF8{};
std::int32_t CheckForBOMlessUTF8SizeKB{};
std::wstring CheckForEBCDIC{};
double MaxBytesTextPreview{};
std::int16_t DisableMediaPreviewShortcuts{};

// Preview by file type and excluded file types
std::int16_t PreviewOptions[17]{};
std::wstring NoPrevLists[9]{};
std::wstring NoPrevRaw{};

// Custom extension lists, archive tools and preview handlers
std::wstring TextPreviewCustomExtensions{};
std::wstring TextUTF8CheckCustomExtensions{};
std::wstring FontPreviewCustomExtensions{};
std::wstring ImagePreviewCustomExtensions{};
std::wstring OfficePreviewCustomExtensions{};
std::wstring WebPreviewCustomExtensions{};
std::wstring AudioPreviewCustomExtensions{};
std::wstring VideoPreviewCustomExtensions{};
std::wstring PreviewAsThumbnailExtensions{};
std::wstring UserDefinedPreviewHandlers{};
std::wstring VectorPreviewCustomExtensions{};
std::wstring ArchivePreviewCustomExtensions{};
std::wstring ZipFldrCustomExtensions{};
std::wstring ZipViewCustomExtensions{};
std::wstring ZipRARSettings[4]{};
std::wstring Zip7zipSettings[3]{};
std::wstring ExePreviewCustomExtensions{};
std::wstring SpecificIconsCustom{};
std::wstring ThumbFromIconCustom{};
std::wstring IFilterCustom{};
std::wstring ClosePreviewBeforeRename{};
std::wstring DropTargetCustomExtensions{};
std::wstring AudioMCICustomExtensions{};
std::wstring CustomPreviewHandlerFallback{};

// Input tips
std::int16_t InputShowTipsByDefault{};

// Tabs: new tabs, switching, sizes and colours
std::wstring StartPathNewTab{};
std::int16_t NewTabPosition{};
std::int16_t ActivateTabOnClosingCurrent{};
std::int16_t TabCycleMRU{};
std::int16_t TabWheel{};
std::int32_t MaxNumTabs{};
std::int16_t TabAutoSelectOptions[2]{};
std::int32_t DelaySelectHoveredTab{};
std::int16_t TabBarOptions[13]{};
std::int16_t TabHiliteSelOnInactivePane{};
std::int32_t TabWidthMax{};
std::int32_t TabWidthMin{};
std::int32_t TabHeightAdd{};
std::int32_t TabBarKeepEmpty{};
std::int16_t TabUseCustomColors{};
std::int16_t TabUseCustomColorsIncludePlus{};
std::int16_t TabCrumbMatchOptions[3]{};
std::int32_t TabIPUseCustomColors{};

// Tab appearance
std::wstring TabCapCustom{};
std::int16_t TabXClose{};
std::int16_t TabVisualStyle{};
std::int16_t TabIPVisualStyle{};

// Tabsets, going home and the tree scroll position
std::int16_t TabsetsExplicitSaveOnly{};
std::int16_t TabsetsNoPaneActivation{};
std::int16_t AutoSaveTabsets{};
std::int16_t TabsetsCanRevertAcrossSessions{};
std::int16_t GoHomeRestoresListLayout{};
std::int16_t TabRememberTreeScrollPosition{};

// Shell scope, portable tabs, tab binding and the tab bar
std::int32_t ShellScope{};
std::int16_t ShellIncludeSpecialFolders{};
std::int16_t PortableTabs{};
std::int16_t TabBinding{};
std::int16_t TabReuseTabs{};
std::wstring TabBarBackColor{};
std::int16_t TabListShowFullPath{};

// Breadcrumb bar
std::int32_t CrumbPathStyle{};
std::int32_t CrumbFontMilliSize{};
std::int16_t CrumbBold{};
std::int16_t CrumbNav{};
std::int16_t CrumbHamburgerShow{};
std::wstring CrumbHamburger{};
bool CrumbHamburgerWrap{};
std::int16_t CrumbIcon{};
std::int16_t CrumbDriveLabels{};
std::int16_t CrumbDown{};
std::int16_t CrumbCheckSubs{};
std::int32_t CrumbDropdownStyle{};
std::int16_t CrumbHoverDrop{};
std::int16_t CrumbShowBorder{};
std::int16_t CrumbHeightAdd{};
std::int16_t CrumbResolveJunctions{};

// Breadcrumb colours and matching with tabs
std::int32_t clrCrumbActiveBack[2]{};
std::int32_t clrCrumbActiveText[2]{};
std::int32_t clrCrumbInactiveBack[2]{};
std::int32_t clrCrumbInactiveText[2]{};

std::int32_t ClrBtnface{};
std::int32_t FixedMiniTree{};
SettingControl cboTagsMode;
SettingControl chkInfo[26];

}  // namespace nv::settings
