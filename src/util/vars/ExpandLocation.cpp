#include "util/vars/ExpandLocation.h"

#include "util/paths/EnvVars.h"
#include "util/paths/PathPatterns.h"
#include "util/paths/PathText.h"
#include "util/paths/UrlForms.h"
#include "util/vars/VariableResolver.h"

namespace nv {

std::wstring ExpandLocation(std::wstring location, bool convertFileUrls, bool locationMode) {
  if (IsViPath(location)) return location;
  if (HasEnvVarRef(location)) location = deEnv(location, true, false, false);
  if (HasVariables(location)) {
    VarResolveOptions o;
    o.locationMode = locationMode;
    location = ResolveVariables(std::move(location), o);
  }
  if (convertFileUrls) location = FileUrlToPath(location);
  return location;
}

}  // namespace nv
