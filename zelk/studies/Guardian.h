#pragma once

#include <string>

namespace Zelk::Studies {

// A legal guardian of the patient, edited in the guardian dialogs.
struct Guardian {
    int id = 0;
    std::wstring firstName;
    std::wstring lastName;
    std::wstring pesel;
    std::wstring idCardType; // "Identity card", "Driver licence", "Passport" or another kind
    std::wstring idCardNumber;
    std::wstring phoneNumber;
    std::wstring email;
    int status = 1; // 2 added, 3 changed in the dialogs; 4 is not listed

    // The seven texts only: id and status say nothing about who the guardian is.
    bool operator==(const Guardian& other) const
    {
        return firstName == other.firstName && lastName == other.lastName && pesel == other.pesel
            && idCardType == other.idCardType && idCardNumber == other.idCardNumber
            && phoneNumber == other.phoneNumber && email == other.email;
    }
    bool operator!=(const Guardian& other) const { return !(*this == other); }
};

} // namespace Zelk::Studies
