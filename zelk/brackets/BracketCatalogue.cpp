#include "zelk/brackets/BracketCatalogue.h"

namespace Zelk::Brackets {

namespace {

BracketCatalogue::Provider g_provider;

std::string Text(const char* text) { return text ? std::string(text) : std::string(); }

} // namespace

void BracketCatalogue::SetProvider(const Provider& provider) { g_provider = provider; }

std::string BracketCatalogue::GetCatalogNumber(int library, int bracketNumber, int torqueIndex)
{
    return g_provider.catalogNumber ? Text(g_provider.catalogNumber(library, bracketNumber, torqueIndex)) : std::string();
}

std::string BracketCatalogue::GetAdditionalInfo(int library, int bracketNumber, int torqueIndex)
{
    return g_provider.additionalInfo ? Text(g_provider.additionalInfo(library, bracketNumber, torqueIndex))
                                     : std::string();
}

std::string BracketCatalogue::GetLibraryName(int library)
{
    return g_provider.libraryName ? Text(g_provider.libraryName(library)) : std::string();
}

std::string BracketCatalogue::GetTorqueName(int library, int bracketNumber, int torqueIndex)
{
    return g_provider.torqueName ? Text(g_provider.torqueName(library, bracketNumber, torqueIndex)) : std::string();
}

float BracketCatalogue::GetTorqueValue(int library, int bracketNumber, int torqueIndex)
{
    return g_provider.torqueValue ? g_provider.torqueValue(library, bracketNumber, torqueIndex) : 0.0f;
}

float BracketCatalogue::GetDistanceToEdge(int library, int bracketNumber, int torqueIndex)
{
    return g_provider.distanceToEdge ? g_provider.distanceToEdge(library, bracketNumber, torqueIndex) : 0.0f;
}

} // namespace Zelk::Brackets
