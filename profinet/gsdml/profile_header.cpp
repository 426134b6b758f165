/*
 * Reads the profile header element into text fields, the nested ISO 15745 reference and a list of
 * interface type texts, all inside one Guarded call. That call's result is the result of the list
 * read at the end.
 */
#include "profinet/gsdml/profile_header.h"

bool TProfileHeader::Read_ProfileHeader(IXMLNode node) {
    return Guarded([&] {
        const auto [identification, revision, name, source, classID, date, reference] =
            Children<"ProfileIdentification", "ProfileRevision", "ProfileName", "ProfileSource", "ProfileClassID",
                     "ProfileDate", "ISO15745Reference">(node);
        Read_ElementText(identification, "ProfileIdentification", FProfileIdentification);
        Read_ElementText(revision, "ProfileRevision", FProfileRevision);
        Read_ElementText(name, "ProfileName", FProfileName);
        Read_ElementText(source, "ProfileSource", FProfileSource);
        Read_ElementText(classID, "ProfileClassID", FProfileClassID);
        Read_ElementText(date, "ProfileDate", FProfileDate);
        // Without an ISO15745Reference child, the three reference fields are not touched.
        if (reference) {
            const auto [part, edition, technology] =
                Children<"ISO15745Part", "ISO15745Edition", "ProfileTechnology">(reference);
            Read_ElementText(part, "ISO15745Part", ISO15745Reference.FISO15745Part);
            Read_ElementText(edition, "ISO15745Edition", ISO15745Reference.FISO15745Edition);
            Read_ElementText(technology, "ProfileTechnology", ISO15745Reference.FISO15745Technology);
        }
        // Each IASInterfaceType child's text is appended to the list; the lambda returns true, so
        // no single item stops the read.
        return Read_Items(node, {"IASInterfaceType"}, [this](IXMLNode type, int) {
            IASInterfaceType.append(type.ReadText());
            return true;
        });
    });
}
