#pragma once
// The edit boxes and the label choice of the info panel's pages: the font
// preview's sample text and the text preview (Preview page), the version
// text (Version page), the info text (Meta page), and the label, tags and
// comment entries of the Tags page. Each lives on a host window of its page.
#include "controls/dropdown/CDropDown.h"
#include "controls/edit/CEdit.h"
#include "controls/forms/HostWindow.h"
#include "mainwindow/infopanel/PagePlacement.h"
#include "mainwindow/layout/InfoPanelPages.h"

namespace nv {

class InfoPanelControls {
public:
  InfoPanelControls() = default;
  InfoPanelControls(const InfoPanelControls&) = delete;
  InfoPanelControls& operator=(const InfoPanelControls&) = delete;

  // The font preview, version and info text boxes, the label choice and the
  // tags and comment entries, in this order.
  void CreateBoxes(const InfoPanelPages& pages, COLORREF borderColour);
  // The text preview box (created after the Find Files page's boxes).
  void CreateTextPreview(const InfoPanelPages& pages);
  // The boxes follow their pages' size (after a layout).
  void Arrange() const { placements_.Arrange(); }

  // Hosts first: they go after the boxes that live in them.
  HostWindow fontPreviewHost, versionInfoHost, infoTextHost, tagsHost, commentHost, textPreviewHost;
  HWND labelHost = nullptr;  // the label choice's field, a child of the Tags page
  CEdit FontPreviewEdit, VersionInfoEdit, InfoTextEdit;
  CDropDown LabelDropDown;
  CEdit TagsEdit, CommentEdit, TextPreviewEdit;

private:
  PagePlacements placements_;
};

}  // namespace nv
