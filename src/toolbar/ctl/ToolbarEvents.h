#pragma once
// What a toolbar tells its owners. A listener overrides the events it wants;
// every argument is a reference so that the listener can write results back
// (the toolbar reads them after the call). Events reach every listener
// registered with CToolbar2::Advise, in the order of registration.
#include "platform/Win.h"

#include <cstdint>
#include <string>

namespace nv {

class CToolbar2Events {
public:
  virtual ~CToolbar2Events() = default;
  // key "" for the empty bar; x = y = -1 for a click made by the program.
  virtual void ButtonClick(std::wstring& /*key*/, int16_t& /*button*/, int16_t& /*shift*/, int32_t& /*x*/,
                           int32_t& /*y*/, bool& /*onSplitPart*/) {}
  virtual void ButtonOut(std::wstring& /*key*/) {}
  // key ">>" for the overflow button; set cancel to undo the pressed look.
  virtual void ButtonDown(std::wstring& /*key*/, int16_t& /*button*/, int16_t& /*shift*/, int32_t& /*x*/,
                          int32_t& /*y*/, bool& /*onSplitPart*/, bool& /*cancel*/) {}
  virtual void TooltipRequest(std::wstring& /*key*/, int16_t& /*mode*/, std::wstring& /*text*/,
                              std::wstring& /*appendix*/, bool& /*keep*/, bool& /*hide*/) {}
  // Draw the image yourself, or set usePoolImage (and optionally imageName).
  virtual void OwnerDrawImage(std::wstring& /*key*/, HDC& /*dc*/, int32_t& /*x*/, int32_t& /*y*/, double& /*zoom*/,
                              std::wstring& /*imageName*/, bool& /*usePoolImage*/, int32_t& /*backColor*/) {}
  virtual void DragOverButton(std::wstring& /*key*/, int32_t& /*dropIndex*/, int32_t /*minus99*/,
                              std::wstring& /*dropCommand*/, IDataObject* /*data*/, int32_t& /*effect*/,
                              int32_t& /*offeredEffect*/, int16_t& /*button*/, int16_t& /*shift*/,
                              int16_t& /*state*/) {}
  virtual void InsertDrop(std::wstring& /*key*/, std::wstring& /*text*/, bool& /*before*/) {}
  virtual void ButtonDrop(int32_t& /*index*/, std::wstring& /*key*/, std::wstring& /*dropCommand*/,
                          IDataObject* /*data*/, int32_t& /*effect*/) {}
  virtual void ImageChanged(int32_t& /*index*/, std::wstring& /*key*/) {}
  virtual void ExpandLayoutText(std::wstring& /*layoutText*/) {}
};

}  // namespace nv
