"""The customers and the chef: one jointed figure, dressed in many ways."""
