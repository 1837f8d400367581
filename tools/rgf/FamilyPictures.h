// The pictures of the special game families: the panel of the poker hands and
// the pictures of a memory game won or lost.
#pragma once

namespace tarvelle::rgf {

class ResourceFolder;

void addFamilyPictures(ResourceFolder& folder);

}  // namespace tarvelle::rgf
