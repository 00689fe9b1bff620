#pragma once

class QComboBox;
class TRegistry;

// The history of an editable combo box, kept in one settings key: the
// unnamed value holds the box's text, the other values its list, in order.

// Fills Box from the key Store is on: its text from the unnamed value, its
// list from every value in enumeration order, as stored (a blank is part of
// a file name); only empty and all-blank values are skipped.
void LoadHistory(TRegistry& Store, QComboBox* Box);

// Writes the box's text as the unnamed value, deletes every value of the key
// (that one included), then writes the list as "0", "1", ..., followed by the
// entries of the key that the list lacks (another window's, saved meanwhile;
// the same name is kept once, compared as it stands). One transaction.
void SaveHistory(TRegistry& Store, QComboBox* Box);

// Puts the box's text at the top of its list, unless it is blank or the list
// holds it already. Names compare exactly, letter case and blanks included,
// as file names do here.
void AddToHistory(QComboBox* Box);
