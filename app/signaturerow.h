#pragma once

#include <QList>

#include "signature.h"

class QLabel;

// Shows who signed what in a row of its own: each signature's text on a line
// of Label, the download's first, with the mark and the colour of the
// gravest (a bad signature or a revoked key red, one that cannot vouch for
// its signer amber, a valid one green, an unsigned file none), and every
// signature's facts in the tool tip. No signature empties the row.
void ShowSignatures(QLabel* Icon, QLabel* Label, const QList<TSignature>& Signatures);
