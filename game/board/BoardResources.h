#pragma once
// Where the board's documents and pictures come from. Until the resource
// loader serves them, a resource name ("XML/levels/pk1lv1.xml",
// "data/tiles/tileset2.png") is read as a file path below a root folder;
// switching to the loader changes only BoardResources.cpp and
// BoardTextures.cpp.
#include <string>

namespace pugi {
class xml_document;
}
namespace KOR {
struct KS_TEXTURE;
}

// Folder that resource names are resolved against; empty means the current
// directory (the Resources folder while the game runs). Default empty.
void SetBoardResourceRoot(const std::string& folder);
std::string GetBoardResourcePath(const std::string& name);

// Fills doc from the named resource. A missing or unreadable resource logs
// "Resource not found " + name and answers false, leaving doc empty.
bool GetBoardXml(const std::string& name, pugi::xml_document& doc);

// The named picture as a texture of the renderer (drawing library): null
// for an empty name, the renderer's fallback texture when it cannot be read.
KOR::KS_TEXTURE* GetBoardTexture(const std::string& name);
