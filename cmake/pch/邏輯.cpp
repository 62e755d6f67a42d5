// Defines one trivial external function, named apart from the widget anchor.
int tf_pch_logic_anchor() { return 0; }
