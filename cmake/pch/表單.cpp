// Defines one trivial external function, so this source has a symbol.
int tf_pch_anchor() { return 0; }
