/*
 * Answers catalogue queries by forwarding each one to a table of function pointers, filled with
 * the exports of the bracket and motion hubs or replaced through SetProvider. Each forwarding
 * method supplies a neutral answer when its pointer is null, and text is copied into a
 * std::string. The table is one shared object without a lock, so it has to be set before other
 * threads query it.
 */
#include "zelk/brackets/BracketCatalogue.h"

#include "related_projects/brackethub/BracketHub.h"
#include "related_projects/motionhub/MotionHub.h"

#include <algorithm>

namespace Zelk::Brackets {

namespace {

BracketCatalogue::Provider HubProvider()
{
    // A new query needs an entry here and in IsEmpty, besides its forwarding method; without the
    // entry here the hub's answer is never asked for.
    BracketCatalogue::Provider hub;
    hub.catalogNumber = &::GetCatalogNr;
    hub.additionalInfo = &::GetCatalogNrAdditonalInfo;
    hub.libraryName = &::GetLibraryName;
    hub.torqueName = &::GetNameOfTork;
    hub.torqueCount = &::GetNumberOfAvalibleTorks;
    hub.torqueValue = &::GetTorkValue;
    hub.distanceToEdge = &::GetDistansToEdge;
    hub.isBracketAvailable = &::IsBracketAvalible;
    hub.isLingual = &::IsLingual;
    hub.isMotionAvailable = &::GetAvalibleMotion;
    hub.libraryCount = &::GetNumberOfLibrary;
    hub.libraryId = &::GetLibraryID;
    hub.libraryVersion = &::GetLibraryVersion;
    return hub;
}

// True only when every pointer is null. A query left out of this test would make a provider that
// sets nothing else count as empty, and SetProvider would discard it.
bool IsEmpty(const BracketCatalogue::Provider& p)
{
    return !p.catalogNumber && !p.additionalInfo && !p.libraryName && !p.torqueName && !p.torqueCount && !p.torqueValue
        && !p.distanceToEdge && !p.isBracketAvailable && !p.isLingual && !p.isMotionAvailable && !p.libraryCount
        && !p.libraryId && !p.libraryVersion;
}

// Set before any worker runs and only read afterwards.
BracketCatalogue::Provider& Current()
{
    // Built on first use, so it does not depend on the initialisation order of other globals.
    static BracketCatalogue::Provider provider = HubProvider();
    return provider;
}

// Constructing a std::string from a null pointer is undefined, so null becomes empty text.
std::string Text(const char* text) { return text ? std::string(text) : std::string(); }

} // namespace

void BracketCatalogue::SetProvider(const Provider& provider)
{
    // The table is replaced as a whole. A provider with only some queries set does not fall back
    // to the hub for the others; those give empty text, 0 or false.
    Current() = IsEmpty(provider) ? HubProvider() : provider;
}

std::string BracketCatalogue::GetCatalogNumber(int library, int bracketNumber, int torqueIndex)
{
    return Current().catalogNumber ? Text(Current().catalogNumber(library, bracketNumber, torqueIndex)) : std::string();
}

std::string BracketCatalogue::GetAdditionalInfo(int library, int bracketNumber, int torqueIndex)
{
    return Current().additionalInfo ? Text(Current().additionalInfo(library, bracketNumber, torqueIndex))
                                     : std::string();
}

std::string BracketCatalogue::GetLibraryName(int library)
{
    return Current().libraryName ? Text(Current().libraryName(library)) : std::string();
}

std::string BracketCatalogue::GetLibraryVersion(int library)
{
    return Current().libraryVersion ? Text(Current().libraryVersion(library)) : std::string();
}

std::vector<int> BracketCatalogue::GetLibraryNumbers()
{
    std::vector<int> numbers;
    const int count = Current().libraryCount ? Current().libraryCount() : 0;
    // Positions run from 0 to count - 1 and are turned into library numbers; without a libraryId
    // query the list stays empty.
    for (int i = 0; i < count && Current().libraryId; ++i)
        numbers.push_back(Current().libraryId(i));
    return numbers;
}

std::string BracketCatalogue::GetTorqueName(int library, int bracketNumber, int torqueIndex)
{
    return Current().torqueName ? Text(Current().torqueName(library, bracketNumber, torqueIndex)) : std::string();
}

int BracketCatalogue::GetTorqueCount(int library, int bracketNumber)
{
    // A negative answer counts as no variants, so callers can use the result as a loop bound.
    return Current().torqueCount ? std::max(0, Current().torqueCount(library, bracketNumber)) : 0;
}

float BracketCatalogue::GetTorqueValue(int library, int bracketNumber, int torqueIndex)
{
    return Current().torqueValue ? Current().torqueValue(library, bracketNumber, torqueIndex) : 0.0f;
}

float BracketCatalogue::GetDistanceToEdge(int library, int bracketNumber, int torqueIndex)
{
    return Current().distanceToEdge ? Current().distanceToEdge(library, bracketNumber, torqueIndex) : 0.0f;
}

bool BracketCatalogue::IsBracketAvailable(int library, int bracketNumber, int torqueIndex)
{
    return Current().isBracketAvailable && Current().isBracketAvailable(library, bracketNumber, torqueIndex);
}

bool BracketCatalogue::IsLingual(int library, int bracketNumber, int torqueIndex)
{
    return Current().isLingual && Current().isLingual(library, bracketNumber, torqueIndex);
}

bool BracketCatalogue::IsMotionAvailable(int library, int length, int variation, bool right, bool upper)
{
    return Current().isMotionAvailable && Current().isMotionAvailable(library, length, variation, right, upper);
}

// Bypasses Current(), so a substituted provider has no influence on this answer.
int BracketCatalogue::GetFirstLibraryNumber() { return ::GetNumberOfLibrary() > 0 ? ::GetLibraryID(0) : -1; }

} // namespace Zelk::Brackets
