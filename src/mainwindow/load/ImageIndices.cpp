#include "mainwindow/load/ImageIndices.h"

namespace nv {
namespace {
struct IndexKey {
  const wchar_t* key;
  std::int32_t* index;
};
const IndexKey kIndexKeys[] = {
    {L"ovPlus", &ImgOvPlus},       {L"ovPlusL", &ImgOvPlusL},     {L"ovMinus", &ImgOvMinus},
    {L"ovMinusL", &ImgOvMinusL},   {L"ovPlusM", &ImgOvPlusM},     {L"ovPlusML", &ImgOvPlusML},
    {L"ovMinusM", &ImgOvMinusM},   {L"ovMinusML", &ImgOvMinusML}, {L"oks", &ImgOks},
    {L"warnred", &ImgWarnRed},     {L"stop", &ImgStop},           {L"visualfilter", &ImgVisualFilter},
    {L"progress", &ImgProgress[0]}, {L"progressv", &ImgProgress[1]},
};
}  // namespace

void LookUpImageIndices(CImgPool& pool) {
  for (const IndexKey& k : kIndexKeys) *k.index = pool.FindKey(k.key);
}

}  // namespace nv
